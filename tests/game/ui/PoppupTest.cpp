/*
 * Drives a message window through simulated frames and checks when it hides itself. The fixture
 * resets the engine and builds the window on a new canvas, and the tests then mix Show, Hide and
 * pauses with measured stretches of time. The window must still be up about 1.9 seconds after a
 * Show and be gone at about 2.1, counted from the latest message, with paused time left out.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/ui/Poppup.h"
#include "game/ui/UiKit.h"

namespace {

class PoppupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        poppup = Poppup::Build(UiKit::Canvas("HUD", 0));
    }
    void TearDown() override { engine::ResetEngineForTests(); }
    static void Run(double seconds) {
        // The step is a power of two, so frame times add up without rounding; 1.9 seconds becomes
        // 122 frames, or 1.90625 seconds.
        for (long i = 0, n = static_cast<long>(seconds * 64 + 0.5); i < n; ++i) engine::Application::Frame(1.f / 64.f);
    }
    Poppup* poppup = nullptr;
};

TEST_F(PoppupTest, TheLastMessageStaysItsFullTime) {
    EXPECT_FALSE(poppup->isShowing());
    poppup->Show("first");
    Run(1.5);
    poppup->Show("second");
    EXPECT_EQ(poppup->messageText->text(), "second");
    Run(1.9);
    EXPECT_TRUE(poppup->isShowing()) << "the first message's time does not hide the second";
    Run(0.2);
    EXPECT_FALSE(poppup->isShowing());
}

TEST_F(PoppupTest, HideIsAtOnceAndALaterShowWorksAsUsual) {
    poppup->Show("a");
    Run(0.5);
    poppup->Hide();
    EXPECT_FALSE(poppup->isShowing());
    Run(1.0);
    poppup->Show("b");
    Run(1.9);
    EXPECT_TRUE(poppup->isShowing()) << "the hidden message's timer is gone";
    Run(0.2);
    EXPECT_FALSE(poppup->isShowing());
}

TEST_F(PoppupTest, APauseKeepsTheWindowUp) {
    poppup->Show("paused");
    engine::Time::setTimeScale(0.f);
    Run(10.0);
    EXPECT_TRUE(poppup->isShowing());
    engine::Time::setTimeScale(1.f);
    Run(2.1);
    EXPECT_FALSE(poppup->isShowing());
}

TEST_F(PoppupTest, KillingTheAutoHideLeavesTheWindowUp) {
    poppup->Show("stays");
    poppup->KillHideRoutine();
    Run(5.0);
    EXPECT_TRUE(poppup->isShowing());
}

}  // namespace
