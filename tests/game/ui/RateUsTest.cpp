#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/RateUsDialog.h"
#include "game/ui/UiKit.h"

namespace {

class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemoryOnly();
        engine::Prefs::DeleteAll();
        engine::Application::setIdentifier("com.tightlines.game");
        Build();
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
    }
    // A scene with the dialog; a later game builds it anew (the store stays).
    void Build() {
        engine::ResetEngineForTests();
        engine::Application::openUrlHandler = [this](const std::string& url) { opened.push_back(url); };
        dialog = RateUsDialog::Build(UiKit::Canvas("HUD", 0));
    }

    // Asks for the dialog and lets the moment before it shows pass, in real time: the game is
    // paused under a finished tournament.
    static void Ask() {
        engine::Time::setTimeScale(0.f);
        RateUsDialog::Request();
        Frames(RateUsDialog::kRequestDelay + 0.2f);
    }
    static void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) engine::Application::Frame(1.f / 60.f);
    }

    RateUsDialog* dialog = nullptr;
    std::vector<std::string> opened;
};

// The result it was asked over stays alone on screen for a moment first.
TEST_F(RateUsTest, TheDialogWaitsAMomentBeforeAsking) {
    engine::Time::setTimeScale(0.f);
    RateUsDialog::Request();
    Frames(RateUsDialog::kRequestDelay - 0.2f);
    EXPECT_FALSE(dialog->isShowing());
    Frames(0.3f);
    EXPECT_TRUE(dialog->isShowing());
}

TEST_F(RateUsTest, RateOpensTheStorePageAndTheDialogDoesNotAskAgain) {
    EXPECT_FALSE(dialog->isShowing());
    Ask();
    ASSERT_TRUE(dialog->isShowing());
    dialog->rateButton->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tightlines.game"});
    EXPECT_FALSE(dialog->isShowing());
    Build();
    Ask();
    EXPECT_FALSE(dialog->isShowing());
}

TEST_F(RateUsTest, LaterAsksAgainNextTimeAndNeverIsKept) {
    Ask();
    dialog->laterButton->onClick.Invoke();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(opened.empty());
    Build();
    Ask();
    ASSERT_TRUE(dialog->isShowing());

    dialog->neverButton->onClick.Invoke();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(engine::Prefs::GetInt(RateUsDialog::kNeverAskKey), 1);
    Build();
    Ask();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, ARequestWithoutADialogDoesNothing) {
    engine::ResetEngineForTests();
    Ask();
    EXPECT_FALSE(RateUsDialog::instance);
}

}  // namespace
