#include <gtest/gtest.h>

#include "engine/core/Engine.h"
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
        engine::Application::ResetForTests();
        engine::Prefs::UseMemoryOnly();
    }
    // A scene with the dialog; a later game builds it anew (the store stays).
    void Build() {
        engine::Application::ResetForTests();
        engine::Application::openUrlHandler = [this](const std::string& url) { opened.push_back(url); };
        dialog = RateUsDialog::Build(UiKit::Canvas("HUD", 0));
    }

    RateUsDialog* dialog = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RateUsTest, RateOpensTheStorePageAndTheDialogDoesNotAskAgain) {
    EXPECT_FALSE(dialog->isShowing());
    RateUsDialog::Request();
    ASSERT_TRUE(dialog->isShowing());
    dialog->rateButton->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tightlines.game"});
    EXPECT_FALSE(dialog->isShowing());
    Build();
    RateUsDialog::Request();
    EXPECT_FALSE(dialog->isShowing());
}

TEST_F(RateUsTest, LaterAsksAgainNextTimeAndNeverIsKept) {
    RateUsDialog::Request();
    dialog->laterButton->onClick.Invoke();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(opened.empty());
    Build();
    RateUsDialog::Request();
    ASSERT_TRUE(dialog->isShowing());

    dialog->neverButton->onClick.Invoke();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(engine::Prefs::GetInt(RateUsDialog::kNeverAskKey), 1);
    Build();
    RateUsDialog::Request();
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, ARequestWithoutADialogDoesNothing) {
    engine::Application::ResetForTests();
    RateUsDialog::Request();
    EXPECT_FALSE(RateUsDialog::instance);
}

}  // namespace
