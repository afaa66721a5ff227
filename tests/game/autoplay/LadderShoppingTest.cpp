/*
 * Holds LadderShopping::Better to a table of upgrades, each row giving the item held, the item
 * offered, the location, the rod in hand and the expected verdict. The verdicts depend on fish,
 * gear and location data, so the shipped data folder is loaded before the first call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "game/Game.h"
#include "game/autoplay/LadderShopping.h"

namespace {

using Kind = LadderShopping::Kind;

// With the shipped water: a step up is judged by the location's own fish, not by the price or the
// catalogue's order.
TEST(LadderShopping, AStepUpLandsOrHoldsMoreOfTheLocationsFish) {
    setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
    std::string error;
    ASSERT_TRUE(game::LoadData(error)) << error;
    constexpr int kLake = 0, kWinter = 1, kForest = 2;
    struct Case {
        const char* what;
        Kind kind;
        int from, to, location, rod;
        // In the rod rows this equals the item stepped from. In the line and hook rows it is the
        // rod that decides which fish are in reach: the same line shelf is judged with rod 1 at
        // the Lake and rod 4 in Winter.
        bool better;
    } cases[] = {
        {"the first rod that reaches the Lake's pike", Kind::Rod, 0, 1, kLake, 0, true},
        {"a dearer rod with the same Lake fish in reach", Kind::Rod, 1, 2, kLake, 1, false},
        {"a rod that reaches no Winter fish yet", Kind::Rod, 1, 3, kWinter, 1, false},
        {"the first rod that lands Winter's catfish", Kind::Rod, 1, 4, kWinter, 1, true},
        {"a rod that reaches only fish the Forest lacks", Kind::Rod, 6, 7, kForest, 6, false},
        {"a line at the Lake, where the first holds all", Kind::Line, 0, 3, kLake, 1, false},
        {"a line that holds Winter's catfish for sure", Kind::Line, 0, 1, kWinter, 4, true},
        {"a hook that holds the Forest's gruper", Kind::Hook, 0, 1, kForest, 6, true},
        {"the same item", Kind::Hook, 1, 1, kForest, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LadderShopping::Better(c.kind, c.from, c.to, c.location, c.rod), c.better) << c.what;
}

}  // namespace
