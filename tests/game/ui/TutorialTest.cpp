#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerData.h"
#include "game/fishing/TimeScaleController.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiKit.h"

namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        engine::ResetEngineForTests();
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

// The game behind the pages (trees, the boat) never shows through their cards.
TEST_F(TutorialTest, EveryPageIsAnOpaqueCard) {
    Build(false, 1.f);
    for (const auto& page : tutorial->tutorials) {
        SCOPED_TRACE(page->name());
        const auto* card = page->GetComponent<engine::Image>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->color().a, 1.f);
    }
}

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

// Forced again while it is up (the help button pressed on page 2): page 0 is the one on screen,
// the game stays held, and closing every page resumes at the scale from before the first showing.
TEST_F(TutorialTest, AForcedShowingWhileUpGoesBackToTheFirstPage) {
    Build(false, 0.5f);
    Close();
    ASSERT_EQ(tutorial->page(), 1);
    tutorial->ShowTutorial(true);
    EXPECT_EQ(tutorial->page(), 0);
    for (std::size_t i = 0; i < tutorial->tutorials.size(); ++i)
        EXPECT_EQ(tutorial->tutorials[i]->activeSelf(), i == 0) << "page " << i;
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    for (std::size_t page = 0; page < Tutorial::kPages.size(); ++page) Close();
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace

namespace {

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Lines come out about equally long and within the width, paragraphs stay apart, and no word
// is lost or split.
TEST(TutorialText, EvenLinesBalancesEachParagraph) {
    const struct {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits on one line", "Hold the button.", 40, {"Hold the button."}},
        {"a greedy wrap would leave 'lands it.' alone",
         "The last swipe, upwards, lands it.",
         28,
         {"The last swipe,", "upwards, lands it."}},
        {"two paragraphs, each on its own", "aaa bbb ccc ddd\neee", 8, {"aaa bbb", "ccc ddd", "eee"}},
        {"a word wider than the line keeps its own line", "a extraordinarily b", 6, {"a", "extraordinarily", "b"}},
        {"nothing", "", 10, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lines(Tutorial::EvenLines(c.text, c.width)), c.lines);
    }
    // Every page of the game: no line longer than the width, and no line much shorter than the
    // longest.
    for (const auto& page : Tutorial::kPages) {
        SCOPED_TRACE(page.title);
        const std::string even = Tutorial::EvenLines(page.body, 46);
        std::size_t longest = 0, shortest = 1000;
        for (const std::string& l : Lines(even)) {
            EXPECT_LE(l.size(), 46u) << l;
            longest = std::max(longest, l.size());
            shortest = std::min(shortest, l.size());
        }
        EXPECT_GE(shortest * 3, longest) << even;
    }
}

}  // namespace
