#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/fishing/ChallengeScene.h"

namespace {

using Counts = std::array<int, 4>;  // perfect, good, bad, miss

Counts CountsOf(const ArrowController& a) {
    return {a.countPerfectSwipe, a.countGoodSwipe, a.countBadSwipe, a.countMissSwipe};
}

// The strip's spawned arrows, in spawn order.
engine::RectTransform* ArrowAt(ChallengeScene& s, int i) {
    return s.strip->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
}

// Stops the arrow at x on the strip.
void Hold(ChallengeScene& s, int i, float x) {
    engine::RectTransform* rt = ArrowAt(s, i);
    // The arrow is moved by a tween, which would carry it off x in the next frame if it were left
    // running.
    engine::Tweens::Kill(rt->gameObject());
    rt->setLocalPosition({x, 0.f, 0.f});
}

TEST(ArrowChallenge, AnAnswerIsJudgedByTheArrowsDistanceFromTheCentre) {
    const struct {
        float x;
        Counts counts;
        const char* word;
        bool green;
    } cases[] = {
        {0.f, {1, 0, 0, 0}, "Perfect", true}, {-49.9f, {1, 0, 0, 0}, "Perfect", true},
        {50.f, {0, 1, 0, 0}, "Good", true},   {-89.9f, {0, 1, 0, 0}, "Good", true},
        {90.f, {0, 0, 1, 0}, "Bad", true},    {119.9f, {0, 0, 1, 0}, "Bad", true},
        {120.f, {0, 0, 0, 1}, "Miss", false}, {-150.f, {0, 0, 0, 1}, "Miss", false},
        {500.f, {0, 0, 0, 1}, "Miss", false},  // an early answer
    };
    std::map<std::string, std::set<std::tuple<float, float, float>>> colours;  // of each word's label
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ChallengeScene s;
        s.arrows->StartSpawn();
        s.Seconds(2.5);
        ASSERT_EQ(s.strip->childCount(), 1);
        Hold(s, 0, c.x);
        s.arrows->CheckArrow(s.arrows->waitingArrowKind());
        EXPECT_EQ(CountsOf(*s.arrows), c.counts);
        const engine::Color colour = ArrowAt(s, 0)->gameObject()->GetComponent<engine::Image>()->color();
        EXPECT_EQ(colour, c.green ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
        s.Frame();
        EXPECT_EQ(s.Labels(), std::vector<std::string>{c.word});
        const engine::Color k = s.LabelTexts().at(0)->color();
        colours[c.word].insert({k.r, k.g, k.b});
        EXPECT_EQ(s.arrows->waitingArrowKind(), 0) << "the next arrow has not spawned yet";
    }
    // Each verdict reads in a colour of its own.
    std::set<std::tuple<float, float, float>> distinct;
    for (const auto& [word, set] : colours) {
        EXPECT_EQ(set.size(), 1u) << word;
        distinct.insert(set.begin(), set.end());
    }
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(ArrowChallenge, AnswersWithNoArrowWaitingOrOfTheWrongKind) {
    ChallengeScene s;
    s.arrows->StartSpawn();
    s.Seconds(1.0);
    s.arrows->CheckArrow(1);  // in the lead-in
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 0}));
    s.Seconds(1.5);
    Hold(s, 0, 0.f);
    const int kind = s.arrows->waitingArrowKind();
    // Gives another valid kind whatever is waiting: 1 becomes 2, 3 becomes 4, and 4 wraps round to
    // 1.
    s.arrows->CheckArrow(kind % 4 + 1);  // wrong kind, even dead centre
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 1}));
    s.arrows->CheckArrow(kind);  // the second answer finds the next arrow not there yet
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 1}));
}

TEST(ArrowChallenge, AnArrowLeftUnansweredIsMissedOnceItIsFarPastTheCentre) {
    ChallengeScene s;
    s.arrows->StartSpawn();
    s.Seconds(2.5);
    // The two positions, -179 and -181, lie on either side of the limit past which an unanswered
    // arrow counts as missed. The check is made during a frame, hence the step after each
    // placement.
    Hold(s, 0, -179.f);
    s.Frame();
    EXPECT_EQ(s.arrows->countMissSwipe, 0);
    Hold(s, 0, -181.f);
    s.Frame();
    EXPECT_EQ(s.arrows->countMissSwipe, 1);
    EXPECT_EQ(ArrowAt(s, 0)->gameObject()->GetComponent<engine::Image>()->color(), engine::Color(1, 0, 0, 1));
    s.Frame(5);
    EXPECT_EQ(s.arrows->countMissSwipe, 1) << "judged once";
}

TEST(ArrowChallenge, ARunLeftAloneMissesEveryArrowAndEndsOnTime) {
    ChallengeScene s;
    s.arrows->StartSpawn();
    // Brackets the end of the run: not yet over at 13.8 s, over by 14.0 s, with all five arrows
    // spawned.
    s.Seconds(13.8);
    EXPECT_EQ(s.endArrows, 0);
    EXPECT_EQ(s.strip->childCount(), 5);
    s.Seconds(0.2);
    EXPECT_EQ(s.endArrows, 1);
    EXPECT_FALSE(s.strip->gameObject()->activeSelf());
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 5}));
    s.arrows->CheckArrow(1);  // after the run
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 5}));
    // The counters outlast the run so the result can be read, and go back to zero only on this
    // call here.
    s.arrows->ZeroCountSwipe();
    EXPECT_EQ(CountsOf(*s.arrows), (Counts{0, 0, 0, 0}));
}

TEST(ArrowChallenge, CancellingWorksOnlyInTheLeadIn) {
    {
        SCOPED_TRACE("during the lead-in");
        ChallengeScene s;
        s.arrows->StartSpawn();
        s.Seconds(1.0);
        s.arrows->DeactiveSpawnArrow();
        // Brings the total to 16 s, past the 14 s by which a run that was not cancelled has ended.
        s.Seconds(15.0);
        EXPECT_EQ(s.endArrows, 0);
        EXPECT_FALSE(s.strip->gameObject()->activeSelf());
        EXPECT_EQ(s.strip->childCount(), 0);
        // A new start clears the flag.
        s.arrows->StartSpawn();
        s.Seconds(14.0);
        EXPECT_EQ(s.endArrows, 1);
    }
    {
        SCOPED_TRACE("once the strip is shown");
        ChallengeScene s;
        s.arrows->StartSpawn();
        s.Seconds(3.0);
        // At 3 s the strip is already showing, so this call has no effect and the run ends at its
        // usual time, 3 + 11 = 14 s.
        s.arrows->DeactiveSpawnArrow();
        s.Seconds(11.0);
        EXPECT_EQ(s.endArrows, 1);
    }
}

TEST(ArrowChallenge, PausingFreezesTheLeadInTheSpawnsAndTheArrows) {
    ChallengeScene s;
    s.arrows->StartSpawn();
    engine::Time::setTimeScale(0.f);
    // Five seconds would be enough to show the strip and spawn an arrow if the lead-in did not
    // follow the time scale.
    s.Seconds(5.0);
    EXPECT_FALSE(s.strip->gameObject()->activeSelf());
    engine::Time::setTimeScale(1.f);
    s.Seconds(3.0);
    ASSERT_EQ(s.strip->childCount(), 1);
    const float x = ArrowAt(s, 0)->localPosition().x;
    engine::Time::setTimeScale(0.f);
    s.Seconds(3.0);
    EXPECT_EQ(s.strip->childCount(), 1);
    EXPECT_FLOAT_EQ(ArrowAt(s, 0)->localPosition().x, x);
    engine::Time::setTimeScale(1.f);
    s.Seconds(1.0);
    // Once time runs again the arrow moves on from where it stood, towards smaller x.
    EXPECT_LT(ArrowAt(s, 0)->localPosition().x, x);
}

}  // namespace
