/*
 * Feeds pointer gestures and arrow keys into a HudScene and checks what comes of them. With a
 * prompt on show, a release that travelled far enough becomes a swipe event, which is then judged
 * against that prompt; with none on show, the same input can answer an arrow run. Input is given
 * with times counted from s.Now(), so s.Seconds has to run the frames past the last of those times
 * before a result is read. A new HudScene is built for each case, so no flag, prompt or raised
 * event carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/HudScene.h"

namespace {

using engine::Vector2;
using Events = std::vector<std::string>;

const Vector2 kCentre{640.f, 360.f};

// The horizontal part is looked at first, whatever the vertical one is: 150 px left with 300 px up
// gives "left", though the upward part is twice as long. With 100 px on both axes neither part is
// over the delta, so nothing is raised.
TEST(SwipeRecognition, NeedsStrictlyMoreThanTheDeltaAndHorizontalWins) {
    const struct {
        const char* what;
        Vector2 travel;  // from the press to the release, screen pixels, y up
        Events expected;
    } cases[] = {
        {"exactly 100 left", {-100.f, 0.f}, {}},
        {"101 left", {-101.f, 0.f}, {"left"}},
        {"101 right", {101.f, 0.f}, {"right"}},
        {"101 down", {0.f, -101.f}, {"down"}},
        {"101 up", {0.f, 101.f}, {"up"}},
        {"150 left and 300 up", {-150.f, 300.f}, {"left"}},
        {"100 left and 100 up", {-100.f, 100.f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene s;
        // The flag stands for a prompt on show. Without it a release raises nothing at all, and
        // even the 101 px cases would come out empty.
        s.gc->swipeShowNow = true;
        s.input.Press(s.Now(), kCentre);
        s.input.Release(s.Now() + 0.1, kCentre + c.travel);
        s.Seconds(0.3);
        EXPECT_EQ(s.raised, c.expected);
    }
}

// The start of a held gesture is taken anew as time passes, so a release is measured from the last
// start taken and not from the press. Both halves travel the same 150 px up; only the speed
// differs, and with it the part that falls into the last interval.
TEST(SwipeRecognition, OnlyTheLastRetakenIntervalOfAHeldGestureCounts) {
    const Vector2 up150 = kCentre + Vector2(0.f, 150.f);
    {
        SCOPED_TRACE("held still for 2 s, then a quick 150 px drag up");
        HudScene s;
        s.gc->swipeShowNow = true;
        const double t = s.Now();
        s.input.Press(t, kCentre);
        // The two seconds at rest must not spoil the swipe: the whole movement lies in the final
        // 0.3 s, at 500 px a second, and the part of it in the last interval is still over 100 px.
        s.input.Drag(t + 2.0, t + 2.3, kCentre, up150);
        s.input.Release(t + 2.3, up150);
        s.Seconds(2.6);
        EXPECT_EQ(s.raised, Events{"up"});
    }
    {
        SCOPED_TRACE("the same 150 px spread over 2 s");
        HudScene s;
        s.gc->swipeShowNow = true;
        // Spread evenly this is 75 px a second, so the last interval would have to be longer than
        // 1.33 s to hold more than 100 px. The total from press to release is well over the delta
        // and still must not count.
        s.input.Swipe(s.Now(), kCentre, up150, 2.0);
        s.Seconds(2.4);
        EXPECT_EQ(s.raised, Events{});
    }
}

TEST(SwipeRecognition, ReleasesWithoutAPromptOrWhilePausedAreIgnored) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "prompt on show, game paused" : "no prompt on show");
        HudScene s;
        // Each pass has a single reason to ignore the release: the first has no prompt but a
        // running game, the second a prompt but a paused one. The travel of 300 px rules out
        // distance as the cause.
        s.gc->swipeShowNow = paused;
        if (paused) s.tsc->SetPause(true);
        s.input.Swipe(s.Now(), kCentre, kCentre + Vector2(-300.f, 0.f), 0.1);
        s.Seconds(0.3);
        EXPECT_EQ(s.raised, Events{});
    }
}

// The answer to a prompt, given with the pointer as a player would.
enum class Answer { Shown, Opposite, Up, Left, Down };

// A side prompt takes its own direction and pops up the "excellent" text; the final prompt takes
// up, which ends the fishing with neither text. The other answers pop up the "wrong" text and put
// the bobber back, and the fishing goes on.
TEST(SwipePrompts, AnswersAreJudgedAgainstTheShownPrompt) {
    const struct {
        const char* what;
        bool final;
        Answer answer;
        bool landed, excellentText, wrongText, backToStart;
    } cases[] = {
        {"side prompt, its direction", false, Answer::Shown, false, true, false, false},
        {"side prompt, the other side", false, Answer::Opposite, false, false, true, true},
        {"side prompt, down", false, Answer::Down, false, false, true, true},
        {"final prompt, up", true, Answer::Up, true, false, false, false},
        {"final prompt, left", true, Answer::Left, false, false, true, true},
        {"final prompt, down", true, Answer::Down, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene s;
        s.Hook();
        s.Prompt(c.final);
        // Read before the swipe, because the answer takes the prompt down. The test asks which
        // side came up rather than assuming one, and builds the matching travel from it.
        const int shown = s.ShownPrompt();
        ASSERT_TRUE(s.prompts[static_cast<std::size_t>(shown)]->activeSelf());

        Vector2 travel{0.f};
        switch (c.answer) {
            case Answer::Shown:
                // Prompt 0 asks for left, and the other side prompt for right. The 200 px are
                // twice the delta, so a case can fail only on the judgement and not on
                // recognition.
                travel = shown == 0 ? Vector2(-200.f, 0.f) : Vector2(200.f, 0.f);
                break;
            case Answer::Opposite:
                travel = shown == 0 ? Vector2(200.f, 0.f) : Vector2(-200.f, 0.f);
                break;
            case Answer::Up:
                travel = {0.f, 200.f};
                break;
            case Answer::Left:
                travel = {-200.f, 0.f};
                break;
            case Answer::Down:
                travel = {0.f, -200.f};
                break;
        }
        s.input.Swipe(s.Now(), kCentre, kCentre + travel, 0.1);
        s.Seconds(0.3);

        // Right or wrong, an answer closes the prompt: both the flag and the object go.
        EXPECT_FALSE(s.gc->swipeShowNow);
        EXPECT_FALSE(s.prompts[static_cast<std::size_t>(shown)]->activeSelf());
        EXPECT_EQ(!s.rig->isFishing, c.landed);
        EXPECT_EQ(s.PoppupShown(7), c.excellentText);
        EXPECT_EQ(s.PoppupShown(8), c.wrongText);
        if (c.backToStart) {
            EXPECT_FALSE(s.gc->endSwipe);
            // A wrong answer sets the bobber 0.1 above the height it had at the bite.
            EXPECT_NEAR(s.rig->bobberTransform->position().y, s.gc->bobberPositionAtBite().y + 0.1f, 1e-5f);
        }
    }
}

TEST(SwipePrompts, AnUnansweredPromptTimesOutAsWrongAndOnlyTheNewerTimeoutActs) {
    // The second pass shows the same object twice. There the first prompt's timeout would hide the
    // very object the newer prompt is using, so telling the objects apart is not enough to keep it
    // quiet.
    for (const int second : {1, 0}) {
        SCOPED_TRACE(second == 0 ? "left, then left again" : "left, then right");
        HudScene s;
        s.Hook();
        s.gc->swipeShowNow = true;
        s.swipes->ShowLeftSwipe();
        s.Seconds(1.0);
        // Shown at 1.0 s, this prompt runs out at 3.5 s. The checks fall at 2.6 s, just after the
        // first prompt's own end at 2.5 s, and at 3.6 s, just after this one's.
        s.swipes->ShowSwipe(second);
        engine::GameObject* newer = s.prompts[static_cast<std::size_t>(second)];

        s.Seconds(1.6);  // the first prompt's 2.5 s are over: it no longer speaks
        EXPECT_TRUE(newer->activeSelf());
        EXPECT_TRUE(s.gc->swipeShowNow);
        EXPECT_FALSE(s.PoppupShown(8));

        s.Seconds(1.0);  // the newer one's are over too
        EXPECT_FALSE(newer->activeSelf());
        EXPECT_FALSE(s.gc->swipeShowNow);
        EXPECT_TRUE(s.PoppupShown(8));
    }
}

// Each splash adds 30 particles, so those at 0, 0.4 and 0.8 s make 90 by the end of the first
// second.
TEST(SwipePrompts, TheBobberSplashesEveryFourTenthsWhileAPromptIsUp) {
    HudScene s;
    s.Hook();
    s.Prompt(false);
    EXPECT_EQ(s.splash->particleCount(), 30);  // the first splash comes at once
    s.Seconds(1.0);                            // then at 0.4 and 0.8 s
    EXPECT_EQ(s.splash->particleCount(), 90);
    // Cleared at 1.0 s, before the splash that would be due at 1.2 s. The count must then stay at
    // 90 for another second.
    s.gc->swipeShowNow = false;
    s.Seconds(1.0);
    EXPECT_EQ(s.splash->particleCount(), 90);
}

TEST(SwipePrompts, ArrowKeysSwipeOnlyWhileAPromptIsOnShowAndTheGameRuns) {
    const struct {
        const char* what;
        bool prompt, paused;
        Events expected;
    } cases[] = {
        {"no prompt", false, false, {}},
        {"prompt on show", true, false, {"left"}},
        {"prompt on show, paused", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene s;
        s.gc->swipeShowNow = c.prompt;
        if (c.paused) s.tsc->SetPause(true);
        s.input.KeyPress(s.Now(), engine::KeyCode::LeftArrow);
        s.Seconds(0.2);
        EXPECT_EQ(s.raised, c.expected);
    }
}

}  // namespace

namespace {

// An arrow run on the strip: a swipe, or an arrow key, answers the waiting arrow by its kind,
// and raises none of the fight's swipe events.
TEST(SwipeRecognition, SwipesAndArrowKeysAnswerAnArrowRunWhenNoPromptIsOnShow) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "arrow key" : "swipe");
        HudScene s;
        engine::GameObject* stripGo = engine::GameObject::Create("Strip");
        auto* strip = stripGo->AddComponent<engine::RectTransform>();
        auto* arrows = engine::GameObject::Create("Arrows")->AddComponent<ArrowController>();
        arrows->arrowsContainer = strip;
        // Four makers, one for each arrow kind. The controller calls them for new arrows, so each
        // call has to build an object of its own.
        for (int k = 0; k < 4; ++k)
            arrows->arrows.push_back([] {
                engine::GameObject* go = engine::GameObject::Create("Arrow");
                go->AddComponent<engine::RectTransform>();
                go->AddComponent<engine::Image>();
                return go;
            });
        s.gc->arrows = arrows;
        s.Frame();
        arrows->StartSpawn();
        s.Seconds(2.5);
        ASSERT_TRUE(arrows->isStripShown());
        // The arrow's running tween has to go first, or it would move the arrow on from the place
        // set on the next line. At 10 units from the strip's origin the answer counts as perfect,
        // whatever the frame timing.
        engine::Tweens::Kill(strip->GetChild(0)->gameObject());
        strip->GetChild(0)->setLocalPosition({10.f, 0.f, 0.f});

        const int kind = arrows->waitingArrowKind();
        // Both tables are indexed by the arrow's kind: 1 left, 2 right, 3 up, 4 down. Entry 0 only
        // fills the place before them, so that the kind can be used as it is.
        const Vector2 travel[5] = {{}, {-200.f, 0.f}, {200.f, 0.f}, {0.f, 200.f}, {0.f, -200.f}};
        const engine::KeyCode keys[5] = {engine::KeyCode::None, engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                         engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};
        if (byKey)
            s.input.KeyPress(s.Now(), keys[kind]);
        else
            s.input.Swipe(s.Now(), kCentre, kCentre + travel[kind], 0.1);
        s.Seconds(0.3);
        EXPECT_EQ(arrows->countPerfectSwipe, 1);
        EXPECT_EQ(arrows->countMissSwipe, 0);
        EXPECT_EQ(s.raised, Events{}) << "the fight's prompts hear nothing";
    }
}

}  // namespace
