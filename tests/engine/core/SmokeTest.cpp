/*
 * Creates one object, runs one frame and checks the counter reads 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(Smoke, FrameRuns) {
    engine::Application::ResetForTests();
    engine::GameObject::Create("a");
    engine::Application::Frame(1.f / 60.f);
    EXPECT_EQ(engine::Time::frameCount(), 1);
}
