/*
 * Checks the prize wheel from its numbers to its data file. The set-up draws a prize index by
 * weight and looks up its reward; the wheel turns that index into a rest angle, which must bring
 * the painted wedge of the same index under the pointer. The last tests read the wheel's file and
 * hold the parser to refusing a bad one with a short message. Draws come from the engine's shared
 * random generator, so they are seeded before they are counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/art/WheelArt.h"
#include "game/rewards/SpinWheel.h"
#include "game/rewards/SpinWheelSetup.h"
#include "game/rewards/WheelData.h"

namespace {

using namespace Velk::Plugins::RewardSpin;

SpinWheelSetup Prizes(std::vector<int> chances, bool useChances = true) {
    // The rewards are all 100 here, as the draws look only at the weights.
    SpinWheelSetup s;
    s.useChances = useChances;
    for (int c : chances) s.rewardsList.push_back({100, c});
    return s;
}

// How often each prize comes up in 4000 draws.
std::map<int, int> Draws(const SpinWheelSetup& s) {
    // Seeding on every call makes each case draw from the same sequence, so the counts are the
    // same in each run and do not depend on the order of the cases.
    engine::Random::InitState(5);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[s.GetRandItem()];
    return seen;
}

// A weight is a share of the sum: 1 and 3 make 4, so the prizes come up in a quarter and three
// quarters of the draws. With chances off the weights are passed over, and even the prizes of
// weight 0 get their quarter.
TEST(SpinWheelSetupTest, DrawsPrizesByTheirWeights) {
    struct Case {
        const char* what;
        SpinWheelSetup setup;
        std::map<int, double> share;  // expected share of each prize that can come up
    };
    const Case cases[] = {
        {"chances off: every prize alike", Prizes({0, 0, 9, 1}, false), {{0, .25}, {1, .25}, {2, .25}, {3, .25}}},
        {"weights 0, 0, 5, 5", Prizes({0, 0, 5, 5}), {{2, .5}, {3, .5}}},
        {"every weight 0: always the first", Prizes({0, 0, 0}), {{0, 1.}}},
        {"weights 1, 3", Prizes({1, 3}), {{0, .25}, {1, .75}}},
    };
    for (const Case& c : cases) {
        // Two loops, because each misses what the other finds: the first catches a prize that
        // should not come up at all, the second one that comes up too often, too rarely or never.
        // For a share of one half, chance alone spreads 4000 draws by about 0.008, so 0.03 leaves
        // ample room.
        const std::map<int, int> seen = Draws(c.setup);
        for (const auto& [prize, n] : seen)
            EXPECT_TRUE(c.share.count(prize)) << c.what << ": prize " << prize << " came up";
        for (const auto& [prize, share] : c.share)
            EXPECT_NEAR(seen.count(prize) ? seen.at(prize) / 4000.0 : 0.0, share, 0.03) << c.what << ": " << prize;
    }
}

// An index below the list gives the first reward and one past it the last. An empty list has
// neither and gives 0.
TEST(SpinWheelSetupTest, GetRewardHoldsTheIndexToTheList) {
    SpinWheelSetup s;
    s.rewardsList = {{10, 1}, {20, 1}, {30, 1}};
    EXPECT_EQ(s.GetReward(-4), 10);
    EXPECT_EQ(s.GetReward(1), 20);
    EXPECT_EQ(s.GetReward(9), 30);
    EXPECT_EQ(SpinWheelSetup{}.GetReward(0), 0);
    EXPECT_EQ(s.GetTotalChanceSum(), 3);
}

TEST(SpinWheelTest, AnglesDurationsAndTargetsFollowTheSetUp) {
    EXPECT_EQ(SpinWheel::AnglePerItem(8), 45.f);
    EXPECT_EQ(SpinWheel::AnglePerItem(7), 51.f) << "whole degrees, the remainder dropped";
    // Duration factor 2 or 3 (bounds 2 and 4), speed 3: 10 or 15 seconds, 6 or 9 turns.
    EXPECT_EQ(SpinWheel::Duration(2), 10.f);
    EXPECT_EQ(SpinWheel::Duration(3), 15.f);
    // The target is the prize's own angle plus whole turns, speed times factor of them: 5 * 45 =
    // 225 degrees and 3 * 2 = 6 turns, 2385 in all.
    EXPECT_EQ(SpinWheel::TargetAngle(45.f, 5, 3, 2), 225.f + 6 * 360.f);
    EXPECT_EQ(SpinWheel::TargetAngle(51.f, 6, 3, 3), 306.f + 9 * 360.f);
}

// Turning the wheel anticlockwise by a prize's angle brings that prize's wedge of the painted face
// under the pointer at the top: the face is painted clockwise from the top in prize order.
TEST(SpinWheelTest, ThePaintedWedgeUnderThePointerIsThePrizeDrawn) {
    // Seven is the harder count: its wedges of 51 degrees cover only 357, so the face has to be
    // painted with the same whole angle the wheel turns by. Prize 5 rests at 255 + 720 = 975
    // degrees, which is 255 from the top.
    for (int prizes : {7, 8}) {
        const float a = SpinWheel::AnglePerItem(prizes);
        for (int i = 0; i < prizes; ++i) {
            const float rest = SpinWheel::TargetAngle(a, i, 2, 1);
            // The top of the screen seen from the turned wheel: turned back by the rest angle.
            const float clockwiseFromTop = std::fmod(rest, 360.f);
            EXPECT_EQ(game::art::WheelArt::WedgeAt(clockwiseFromTop, prizes, a), i) << prizes << " prizes";
        }
    }
}

TEST(WheelDataTest, TheShippedWheelLoads) {
    std::string error;
    // Loading fills the shared current wheel that the next lines read, so a failure has to stop
    // the test here. Clear at the end empties it for the tests that follow.
    ASSERT_TRUE(WheelData::Load(std::string(TL_SOURCE_DIR) + "/data/wheel.json", error)) << error;
    const WheelData& w = WheelData::current();
    EXPECT_EQ(w.setup.rewardsList.size(), 8u);
    int empty = 0;
    for (const RewardItem& r : w.setup.rewardsList) empty += r.count == 0;
    EXPECT_EQ(empty, 1) << "one empty slot";
    EXPECT_FLOAT_EQ(w.animationCurve.Evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(w.animationCurve.Evaluate(1.f), 1.f);
    WheelData::Clear();
}

TEST(WheelDataTest, ABadFileIsRefusedWithOneLineNamingTheField) {
    const std::string curve = R"([{"time":0,"value":0},{"time":1,"value":1}])";
    const std::string pitch = R"([{"time":0,"value":1},{"time":1,"value":0.5}])";
    // Builds a complete file around the prizes. The extra text goes in last, just before the
    // closing brace, so a case can add an unknown field or give an earlier one a second time.
    auto doc = [&](const std::string& prizes, const std::string& extra = "") {
        return R"({"rewardsList":)" + prizes +
               R"(,"useChances":true,"speed":2,"spinDurationMin":1,"spinDurationMax":3,"delayCheck":1,)" +
               R"("formatTitle":["A {0}","B {0}"],"useRandom":false,"animationCurve":)" + curve +
               R"(,"animationCurveSound":)" + pitch + extra + "}";
    };
    const std::string good = R"([{"count":10,"chance":1},{"count":0,"chance":1}])";
    WheelData out;
    std::string error;
    // The unchanged file has to pass first, so that each refusal below comes from the one thing
    // its case alters. It also shows that a prize with a count of 0 is allowed.
    ASSERT_TRUE(WheelData::Parse(doc(good), "wheel.json", out, error)) << error;
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {doc("[]"), "wheel.json: rewardsList: must be a list of at least one prize"},
        {doc(R"([{"count":-5,"chance":1}])"), "wheel.json: rewardsList[0].count:"},
        {doc(R"([{"count":5,"chance":0}])"), "wheel.json: rewardsList: needs a chance above 0"},
        {doc(good, R"(,"spinDurationMax":0)"), "wheel.json"},
        {doc(good, R"(,"colour":1)"), "wheel.json"},
        {doc(good, R"(,"animationCurves":[[{"time":0,"value":0},{"time":1,"value":0.5}]])"),
         "wheel.json: animationCurves[0]: must start at value 0 and end at value 1"},
        {"{", "wheel.json"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(WheelData::Parse(c.text, "wheel.json", out, error)) << c.text;
        // The search is held to position 0, so this asks whether the message starts with the
        // expected text. What follows is left open, and where only the file name is expected, so
        // is the reason.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
