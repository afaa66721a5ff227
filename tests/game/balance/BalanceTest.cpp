/*
 * Checks the difficulty balancing tools from the profile to the final report. A cell combines
 * location, mission, gear and skill, and Prepare derives from them the level, money and gear the
 * player brings. The tests examine those derived values, the reading of a place from a game's
 * JSON, real games run through the built program, and the summaries made from invented places. The
 * game data must be loaded first, which the fixture does before each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/Game.h"
#include "game/balance/BalanceCell.h"
#include "game/balance/BalanceReport.h"
#include "game/core/LocationsData.h"

namespace {

using Gear = BalanceCell::Gear;

class Balance : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before LoadData runs; the final 1 replaces a value already in the environment.
        setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
        std::string error;
        ASSERT_TRUE(game::LoadData(error)) << error;
    }
    void TearDown() override { engine::Prefs::UseMemoryOnly(); }

    // Fills in the four inputs before calling Prepare, since the derived fields the tests read
    // depend on them. Locations count from 0, missions from 1.
    static BalanceCell Cell(int location, int mission, Gear gear, float skill = 0.9f) {
        BalanceCell c;
        c.location = location;
        c.mission = mission;
        c.gear = gear;
        c.skill = skill;
        c.Prepare();
        return c;
    }
};

// A cell's profile is what a player who won the ladder before it would bring.
TEST_F(Balance, ACellsProfileFollowsTheLadderBeforeIt) {
    const BalanceCell first = Cell(0, 1, Gear::Ladder);
    EXPECT_EQ(first.ladderMoney, 0);
    EXPECT_EQ(first.playerLevel, 1);
    EXPECT_EQ(first.rod, 0) << "nothing won yet, nothing bought";

    const BalanceCell late = Cell(0, 20, Gear::Ladder);
    EXPECT_GT(late.ladderMoney, 0);
    EXPECT_GT(late.rod, 0) << "the ladder's money buys a rod first";

    const auto& ladder = LocationsData::entries();
    for (int l = 1; l < static_cast<int>(ladder.size()); ++l)
        EXPECT_GE(Cell(l, 1, Gear::Start).playerLevel, ladder[l].location.neededPlayerLevel)
            << "a player who reached " << ladder[l].name << " had its level";

    // Start and Best ignore the ladder: the last cell still has the first gear, and the first cell
    // already has the best.
    const BalanceCell start = Cell(3, 20, Gear::Start), best = Cell(0, 1, Gear::Best);
    EXPECT_EQ(start.rod + start.line + start.hook, 0);
    EXPECT_EQ(best.rod, 11);
    EXPECT_EQ(best.line, 3);
    EXPECT_EQ(best.hook, 3);
}

TEST_F(Balance, APlaceIsReadFromTheBuiltInPlayersReport) {
    struct Case {
        std::string report;
        int place;
        std::string problem;
    };
    // The place is the number before the slash, so "2/5" gives 2. A reported lock outranks a place
    // in the same report, and 0 stands for no usable result, with the reason in problem.
    const Case cases[] = {
        {R"({"games":[{"place":"2/5"}]})", 2, ""},
        {R"({"games":[{"place":"1/5"}],"locked":"tournament 20 is locked"})", 0, "tournament 20 is locked"},
        {R"({"games":[],"stuck":true})", 0, "the game stopped answering"},
        {"not json", 0, "the game's report is not JSON"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(BalanceReport::PlaceFromReport(c.report, problem), c.place) << c.report;
        EXPECT_EQ(problem, c.problem) << c.report;
    }
}

// The profile a cell writes opens its mission to the built-in player, from the first location's
// first mission to the last location's last, and the game is played to its end.
TEST_F(Balance, ACellsGameIsPlayedFromItsOwnProfile) {
    for (const BalanceCell& c : {Cell(0, 1, Gear::Start, 0.3f), Cell(3, 20, Gear::Ladder, 0.9f)}) {
        const std::string dir = ::testing::TempDir() + "tl-balance-" + std::to_string(c.location);
        // Clears what an interrupted run may have left, so the game starts from the profile
        // written for this cell.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string problem;
        const int place = BalanceReport::PlayOne(TL_BUILD_DIR "/tightlines", c, 7, dir, problem);
        EXPECT_GE(place, 1) << "location " << c.location << " mission " << c.mission << ": " << problem;
        EXPECT_LE(place, 5);
        std::filesystem::remove_all(dir);
    }
}

TEST_F(Balance, TheReportNamesEveryCellAndAnswersTheTwoQuestions) {
    std::vector<BalanceCell> cells = BalanceCell::All(static_cast<int>(LocationsData::entries().size()));
    // 4 locations, 5 missions, 3 kinds of gear and 3 skills make 180 cells.
    ASSERT_EQ(cells.size(), 4u * 5u * 3u * 3u);
    // Invented results: the most skilled players come 1st and 2nd, which is one win in two and a
    // mean place of 1.5; the others come 3rd and 2nd and never win.
    for (BalanceCell& c : cells) c.places = {c.skill > 0.85f ? 1 : 3, 2};
    const std::string md = BalanceReport::Markdown(cells, 2);
    EXPECT_NE(md.find("| 20 | best (11, 3, 3) |"), std::string::npos);
    EXPECT_NE(md.find("50 % (1.5)"), std::string::npos) << "skill 0.9: one win in two";
    EXPECT_NE(md.find("wins at least half of the games in 20 of 20 missions"), std::string::npos) << md;
    // 4 locations with 2 missions each and 2 games per mission give the 16 games.
    EXPECT_NE(md.find("wins 0 of 16 games of missions 15 and 20"), std::string::npos) << md;
    const std::string json = BalanceReport::Json(cells, 2);
    EXPECT_NE(json.find("\"winRate\": 0.5"), std::string::npos);
}

}  // namespace
