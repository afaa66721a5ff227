#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "game/fishing/TimeScaleController.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiKit.h"

namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Prefs::UseMemoryOnly();
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        engine::Prefs::UseMemoryOnly();
    }

    // A profile that has (or has not) seen the tutorial, the time keeper running at `scale`, and
    // the tutorial; one frame runs its start.
    void Build(bool seen, float scale) {
        if (seen) engine::Prefs::SetInt("tutorialShow", 1);
        engine::Prefs::SetInt("money", 10);  // an existing profile
        profile = engine::GameObject::Create("Profile")->AddComponent<PlayerData>();
        keeper = engine::GameObject::Create("TimeScale")->AddComponent<TimeScaleController>();
        keeper->SetTempTimeScale(scale);
        keeper->ApplyTempTimeScale();
        keeper->curtentTimeScale = scale;
        tutorial = Tutorial::Build(UiKit::Canvas("HUD", 0));
        engine::Application::Frame(1.f / 60.f);
    }
    // The close button of the page on show.
    void Close() {
        tutorial->tutorials[static_cast<std::size_t>(tutorial->page())]
            ->GetComponentInChildren<engine::Button>()
            ->onClick.Invoke();
    }

    PlayerData* profile = nullptr;
    TimeScaleController* keeper = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, AFirstStartPausesThroughThePagesAndResumesAtTheScaleBefore) {
    Build(false, 0.5f);  // started during a reel-in's slow motion
    ASSERT_EQ(tutorial->tutorials.size(), Tutorial::kPages.size());
    EXPECT_TRUE(tutorial->TutorialPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(keeper->curtentTimeScale, 0.f);
    for (std::size_t page = 0; page < Tutorial::kPages.size(); ++page) {
        for (std::size_t i = 0; i < tutorial->tutorials.size(); ++i)
            EXPECT_EQ(tutorial->tutorials[i]->activeSelf(), i == page) << "page " << page;
        EXPECT_EQ(engine::Time::timeScale(), 0.f) << "page " << page;
        Close();
    }
    EXPECT_FALSE(tutorial->TutorialPanel->activeSelf());
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(keeper->curtentTimeScale, 0.5f);
    EXPECT_TRUE(profile->tutorialShow);
    EXPECT_EQ(engine::Prefs::GetInt("tutorialShow"), 1);
}

TEST_F(TutorialTest, ASeenTutorialShowsOnlyWhenForced) {
    Build(true, 1.f);
    EXPECT_FALSE(tutorial->TutorialPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    tutorial->ShowTutorial(false);
    EXPECT_FALSE(tutorial->isShowing());
    tutorial->ShowTutorial(true);
    EXPECT_TRUE(tutorial->isShowing());
    EXPECT_EQ(tutorial->page(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

}  // namespace
