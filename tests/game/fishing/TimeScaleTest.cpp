/*
 * Drives the controller that owns the engine's global time scale and checks the two ways it
 * changes it. A running scale is first set and then applied, which also switches the slow motion
 * effect; a pause puts the scale to 0 and gives the running one back afterwards. The fixture
 * resets the engine around each test, since the scale is shared state that would otherwise reach
 * the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/fishing/TimeScaleController.h"

namespace {

class TimeScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::GameObject* go = engine::GameObject::Create("TimeScale");
        // Kept inactive until the effect object is assigned, so that the component wakes with its
        // reference in place.
        go->SetActive(false);
        tsc = go->AddComponent<TimeScaleController>();
        effect = engine::GameObject::Create("SlowMotion");
        effect->SetActive(false);
        tsc->slowMotionScreenEffectGO = effect;
        go->SetActive(true);
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    TimeScaleController* tsc = nullptr;
    engine::GameObject* effect = nullptr;
};

TEST_F(TimeScaleTest, APauseReturnsToTheRunningScale) {
    for (const float running : {0.5f, 1.f}) {
        SCOPED_TRACE(running);
        tsc->SetTempTimeScale(running);
        tsc->ApplyTempTimeScale();

        tsc->SetPause(true);
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(tsc->curtentTimeScale, 0.f);

        tsc->SetPause(false);
        EXPECT_EQ(engine::Time::timeScale(), running);
        EXPECT_EQ(tsc->curtentTimeScale, running);
    }
}

// The order of the cases matters: the effect has to come on, go off at 1 and come on again, which
// a switch that works once would not pass.
TEST_F(TimeScaleTest, TheRunningScaleTakesEffectOnlyWhenAppliedAndShowsTheEffectBelowOne) {
    EXPECT_EQ(TimeScaleController::instance.get(), tsc);
    tsc->SetTempTimeScale(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    const struct {
        float running;
        bool effectShown;
    } cases[] = {{0.5f, true}, {1.f, false}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running);
        tsc->SetTempTimeScale(c.running);
        tsc->ApplyTempTimeScale();
        EXPECT_EQ(engine::Time::timeScale(), c.running);
        EXPECT_EQ(effect->activeSelf(), c.effectShown);
        EXPECT_EQ(tsc->curtentTimeScale, 1.f);  // applying is not a pause's business
    }
}

TEST_F(TimeScaleTest, LeavingTheSceneNeverLeavesTheGameFrozen) {
    tsc->SetPause(true);
    engine::Object::Destroy(tsc->gameObject());
    // The checks follow a frame, so that the destroy has been carried out. The scale is 0 until
    // then and belongs to the engine, so it would outlive the controller if nothing put it back.
    engine::Application::Frame(1 / 60.f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(TimeScaleController::instance);
}

}  // namespace
