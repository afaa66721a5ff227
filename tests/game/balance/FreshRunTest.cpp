#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/balance/FreshRun.h"
#include "game/core/LocationsData.h"

namespace {

using Outcome = FreshRun::Outcome;
const std::vector<std::string> kLadder = {"Lake", "Here", "There", "Last"};
constexpr int kMissions = LocationsData::kLevelsPerLocation;

void Play(FreshRun& run, Outcome o, int times = 1) {
    for (int i = 0; i < times; ++i) run.After(o, kLadder);
}

// Wins climb mission by mission and location by location; after the last location's last mission
// the run is through and asks for nothing more.
TEST(FreshRun, WinsClimbEveryLocationInOrder) {
    FreshRun run;
    Play(run, Outcome::Won, kMissions - 1);
    EXPECT_EQ(run.playLocation(), 0);
    EXPECT_EQ(run.playMission(), kMissions);
    Play(run, Outcome::Won);
    EXPECT_EQ(run.playLocation(), 1);
    EXPECT_EQ(run.playMission(), 1);
    Play(run, Outcome::Lost, 3);
    EXPECT_EQ(run.playMission(), 1) << "a loss plays the same mission again";
    Play(run, Outcome::Won, 3 * kMissions - 1);
    EXPECT_FALSE(run.over());
    Play(run, Outcome::Won);
    EXPECT_TRUE(run.through);
    EXPECT_TRUE(run.stalled.empty());
    EXPECT_EQ(run.tournaments, 4 * kMissions + 3);
    EXPECT_EQ(run.replays, 0);
    Play(run, Outcome::Won);
    EXPECT_EQ(run.tournaments, 4 * kMissions + 3) << "a run through plays no more";
}

// A location shut for want of level sends the player back to the previous location's first
// mission, a replay that earns experience and is counted as one; then the location is tried again.
TEST(FreshRun, ALocationShutForItsLevelIsEarnedByReplays) {
    FreshRun run;
    Play(run, Outcome::Won, kMissions);
    Play(run, Outcome::Locked);
    EXPECT_EQ(run.playLocation(), 0);
    EXPECT_EQ(run.playMission(), 1);
    EXPECT_EQ(run.tournaments, kMissions) << "a locked tile is no tournament";
    Play(run, Outcome::Lost);
    EXPECT_EQ(run.replays, 1);
    EXPECT_EQ(run.lossesInARow, 0) << "a lost replay is not a loss on the ladder";
    EXPECT_EQ(run.playLocation(), 1);
    Play(run, Outcome::Locked);
    Play(run, Outcome::Won);
    EXPECT_EQ(run.replays, 2);
    EXPECT_EQ(run.playLocation(), 1);
    EXPECT_EQ(run.playMission(), 1);
    EXPECT_EQ(run.location, 1) << "a replay's win opens nothing new";
    EXPECT_EQ(run.tournaments, kMissions + 2);
}

// A run that cannot go on says where and why.
TEST(FreshRun, StallsWhereTheLadderStops) {
    struct Case {
        const char* name;
        std::vector<Outcome> outcomes;
        std::string stalled;
    };
    std::vector<Outcome> losses(FreshRun::kMaxLossesInARow - 1, Outcome::Lost);
    std::vector<Outcome> lossesThenWin = losses;
    lossesThenWin.push_back(Outcome::Won);
    lossesThenWin.insert(lossesThenWin.end(), losses.begin(), losses.end());
    std::vector<Outcome> tooMany = losses;
    tooMany.push_back(Outcome::Lost);
    const Case cases[] = {
        {"the first location locked", {Outcome::Locked}, "Lake mission 1: the location stays locked"},
        {"a game that did not play", {Outcome::Won, Outcome::Failed}, "Lake mission 2: it broke"},
        {"losses short of the limit", losses, ""},
        {"a win between losses", lossesThenWin, ""},
        {"too many losses in a row", tooMany, "Lake mission 1: lost 25 times in a row"},
    };
    for (const Case& c : cases) {
        FreshRun run;
        for (Outcome o : c.outcomes) run.After(o, kLadder, "it broke");
        EXPECT_EQ(run.stalled, c.stalled) << c.name;
        EXPECT_FALSE(run.through) << c.name;
    }
    // A win in every twenty: never stuck on one mission, never through either.
    FreshRun slow;
    for (int i = 0; !slow.over(); ++i) Play(slow, i % 20 == 19 ? Outcome::Won : Outcome::Lost);
    EXPECT_EQ(slow.tournaments, FreshRun::kMaxTournaments);
    EXPECT_EQ(slow.stalled, "Here mission 11: still not through after 600 tournaments");
}

}  // namespace
