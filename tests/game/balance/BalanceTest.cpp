/*
 * Checks the balance report from end to end: the profile and gear a cell is given, the reading of
 * one game's JSON, the win-rate interval and its band, the game seeds, and the final Markdown and
 * JSON. A cell is made from location, mission, gear and skill, then collects games, and its
 * statistics come from those games. Most tests fill in the games by hand; two run the built game
 * program with a temporary folder, so they need it to be present in the build directory. The
 * location data must be loaded before a cell is made.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "game/Game.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/balance/BalanceCell.h"
#include "game/balance/BalanceReport.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"

namespace {

using Gear = BalanceCell::Gear;

class Balance : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument overwrites a value already in the environment, so a developer's own
        // setting cannot change the expected numbers. It must come before LoadData. A failed
        // assertion here makes gtest skip the test body.
        setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
        std::string error;
        ASSERT_TRUE(game::LoadData(error)) << error;
    }
    // gtest calls this even when an assertion has cut the test short, so the prefs are in
    // memory-only mode before the next test starts.
    void TearDown() override { engine::Prefs::UseMemoryOnly(); }

    static BalanceCell Cell(int location, int mission, Gear gear, float skill = 0.9f) {
        return BalanceCell::Make(location, mission, gear, skill);
    }
};

// A cell's profile is what a player who won the ladder before it would bring: nothing bought
// before the first prize, then gear that lands the location's fish, bought as the money came.
TEST_F(Balance, ACellsProfileFollowsTheLadderBeforeIt) {
    const BalanceCell first = Cell(0, 1, Gear::Ladder);
    EXPECT_EQ(first.ladderMoney, 0);
    EXPECT_EQ(first.playerLevel, 1);
    EXPECT_EQ(first.rod + first.line + first.hook, 0) << "nothing won yet, nothing bought";

    const PlayerData shop;
    const auto& ladder = LocationsData::entries();
    // Carried across locations as well as missions, because the cells are visited in ladder order:
    // the rod at one location's mission 1 may not be lower than the one at the previous location's
    // mission 20.
    int lastRod = 0;
    for (int l = 0; l < static_cast<int>(ladder.size()); ++l)
        for (int mission : {1, 5, 10, 15, 20}) {
            const BalanceCell c = Cell(l, mission, Gear::Ladder);
            // Counts just the gear in hand, not items replaced on the way, so it is the least the
            // player can have spent. At the first cell the money is 0, so the starting items must
            // cost nothing for the check to hold.
            const int spent = shop.rods[c.rod].cost + shop.lines[c.line].cost + shop.hooks[c.hook].cost;
            EXPECT_LE(spent, c.ladderMoney) << ladder[l].name << " mission " << mission << ": bought on credit";
            EXPECT_GE(c.rod, lastRod) << ladder[l].name << " mission " << mission << ": a rod is never sold back";
            lastRod = c.rod;
            if (l > 0) {
                EXPECT_GE(c.playerLevel, ladder[l].location.neededPlayerLevel) << "the cell must open";
            }
        }
    EXPECT_GT(lastRod, 0) << "the ladder's money buys rods";
    const BalanceCell start = Cell(3, 1, Gear::Start);
    EXPECT_EQ(start.rod + start.line + start.hook, 0);
}

TEST_F(Balance, AGameIsReadFromTheBuiltInPlayersReport) {
    struct Case {
        std::string report;
        int place, fights, landed, escaped, sentBack;
        std::string problem;
    };
    // In the first report the unfinished attempt is not a fight, leaving 3 of 4, yet its fish sent
    // back still count: 2 + 1 = 3. The line break is a fight that is neither landed nor escaped. A
    // locked tournament gives place 0 even though a place of 1/5 is listed, so place 0 always
    // comes with a problem text in these rows.
    const Case cases[] = {
        {R"({"games":[{"place":"2/5"}],"attempts":[{"outcome":"landed","sentBack":2},{"outcome":"escaped"},
            {"outcome":"line"},{"outcome":"unfinished","sentBack":1}]})",
         2, 3, 1, 1, 3, ""},
        {R"({"games":[{"place":"1/5"}],"locked":"tournament 20 is locked"})", 0, 0, 0, 0, 0, "tournament 20 is locked"},
        {R"({"games":[],"stuck":true})", 0, 0, 0, 0, 0, "the game stopped answering"},
        {R"({"games":[{"place":"?"}]})", 0, 0, 0, 0, 0, "the tournament's place reads \"?\""},
        {"not json", 0, 0, 0, 0, 0, "the game's report is not JSON"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const BalanceCell::Game g = BalanceReport::GameFromReport(c.report, problem);
        EXPECT_EQ(g.place, c.place) << c.report;
        EXPECT_EQ(g.fights, c.fights) << c.report;
        EXPECT_EQ(g.landed, c.landed) << c.report;
        EXPECT_EQ(g.escaped, c.escaped) << c.report;
        EXPECT_EQ(g.sentBack, c.sentBack) << c.report;
        EXPECT_EQ(problem, c.problem) << c.report;
    }
}

TEST_F(Balance, AWinRatesIntervalAndBand) {
    BalanceCell c = Cell(0, 20, Gear::Ladder, 0.6f);  // asked 10-40 %
    // Replaces the cell's games with third places and turns the first few into wins: play(2, 40)
    // gives 2 firsts and 38 thirds, a 5 % win rate.
    auto play = [&c](int wins, int games) {
        c.games.assign(static_cast<std::size_t>(games), BalanceCell::Game{3});
        for (int i = 0; i < wins; ++i) c.games[static_cast<std::size_t>(i)].place = 1;
    };
    play(0, 40);
    EXPECT_EQ(c.winInterval().low, 0.0);
    // The expected figures match a Wilson score interval with z of about 1.645: for no wins in 40
    // the top is 2.706 / 42.706, or 0.063. A plain normal interval would shrink to zero width
    // here.
    EXPECT_NEAR(c.winInterval().high, 0.063, 0.002) << "no win in 40 still leaves a few per cent";
    EXPECT_FALSE(c.inBand());
    play(2, 40);
    EXPECT_TRUE(c.inBand()) << "5 % with an interval reaching past 10 %";
    play(20, 40);
    EXPECT_NEAR(c.winInterval().low, 0.374, 0.002);
    EXPECT_NEAR(c.winInterval().high, 0.626, 0.002);
    // Half the games won is above the 40 % ceiling, but the interval starts at 37.4 %, so it still
    // overlaps the band. At 28 wins it starts near 57 % and no longer does.
    EXPECT_TRUE(c.inBand());
    play(28, 40);
    EXPECT_FALSE(c.inBand()) << "70 %: too easy";
    EXPECT_FALSE(Cell(0, 1, Gear::Ladder, 0.3f).band().high < 1.0) << "mission 1 has no ceiling";
    EXPECT_TRUE(Cell(1, 1, Gear::Start, 0.6f).hasBand()) << "the starting gear must not win a later location";
    EXPECT_FALSE(Cell(1, 1, Gear::Start, 0.3f).hasBand());
}

// Neighbouring seeds, of the report and of the built-in player's hand, draw sequences of their own:
// the hand once stepped by the very constant its seed's neighbour started at.
TEST_F(Balance, NeighbouringSeedsDoNotReplayEachOther) {
    for (std::uint64_t seed : {1ull, 2ull, 1000ull}) {
        std::set<std::uint64_t> games;
        // Two seeds with 500 game indices each must give 1000 different values; a smaller set
        // means a game seed was repeated.
        for (std::uint64_t s = seed; s < seed + 2; ++s)
            for (std::uint64_t i = 0; i < 500; ++i) games.insert(BalanceReport::GameSeed(s, i));
        EXPECT_EQ(games.size(), 1000u) << "report seeds " << seed << " and " << seed + 1 << " share games";

        std::uint64_t a = AutoPlayer::HandState(seed), b = AutoPlayer::HandState(seed + 1);
        std::vector<float> first, next;
        for (int i = 0; i < 64; ++i) first.push_back(AutoPlayer::HandDraw(a, 0.f, 1.f));
        for (int i = 0; i < 8; ++i) next.push_back(AutoPlayer::HandDraw(b, 0.f, 1.f));
        // Looks for the neighbour's first 8 draws as an unbroken run within this seed's 64. If one
        // draw moved the state on by exactly the gap between the seeds, the run would turn up at
        // offset 1. Shifts of up to 56 draws are caught.
        EXPECT_EQ(std::search(first.begin(), first.end(), next.begin(), next.end()), first.end())
            << "seed " << seed + 1 << "'s hand replays seed " << seed << "'s";
    }
}

// The profile a cell writes opens its mission to the built-in player, from the first location's
// first mission to the last location's last, and the game is played to its end.
TEST_F(Balance, ACellsGameIsPlayedFromItsOwnProfile) {
    for (const BalanceCell& c : {Cell(0, 1, Gear::Start, 0.3f), Cell(3, 20, Gear::Ladder, 0.9f)}) {
        const std::string dir = testsetup::TempFolder("tl-balance-" + std::to_string(c.location));
        ASSERT_FALSE(dir.empty());
        std::string problem;
        const BalanceCell::Game g = BalanceReport::PlayOne(TL_BUILD_DIR "/tightlines", c, 7, dir, problem);
        EXPECT_GE(g.place, 1) << "location " << c.location << " mission " << c.mission << ": " << problem;
        EXPECT_LE(g.place, 5);
        EXPECT_GT(g.fights, 0);
        // Not an equality, because a fight can also end with broken gear, which is neither landed
        // nor escaped.
        EXPECT_GE(g.fights, g.landed + g.escaped);
        std::filesystem::remove_all(dir);
    }
}

// Two cells of the same profile and gear, played from different games' seeds, are samples of one
// player: their win rates agree within their intervals.
TEST_F(Balance, TwoCellsOfOneProfileAgreeWithinTheirIntervals) {
    // A folder of this run's own: another run of the suite beside this one must not empty it.
    const std::string dir = testsetup::TempFolder("tl-balance-same");
    ASSERT_FALSE(dir.empty());
    BalanceCell cells[2] = {Cell(0, 1, Gear::Ladder, 0.6f), Cell(0, 1, Gear::Ladder, 0.6f)};
    // Runs on from the first cell into the second, so they use indices 0 to 11 and 12 to 23 and
    // share no game.
    std::uint64_t index = 0;
    for (BalanceCell& c : cells)
        for (int g = 0; g < 12; ++g) {
            // Emptied before each game, so nothing saved by one game reaches the next and all
            // start from the cell's own profile.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            std::string problem;
            c.games.push_back(BalanceReport::PlayOne(TL_BUILD_DIR "/tightlines", c, BalanceReport::GameSeed(5, index++),
                                                     dir, problem));
            // Stops at a game without a place, which would otherwise be counted as one not won and
            // drag the rate down.
            ASSERT_GT(c.games.back().place, 0) << problem;
        }
    std::filesystem::remove_all(dir);
    const auto a = cells[0].winInterval(), b = cells[1].winInterval();
    // Two intervals overlap when each one's top reaches the other's bottom.
    EXPECT_TRUE(a.high >= b.low && b.high >= a.low)
        << cells[0].wins() << " and " << cells[1].wins() << " wins of 12: intervals " << a.low << "-" << a.high
        << " and " << b.low << "-" << b.high;
    EXPECT_GT(cells[0].fishPerGame(), 0.0);
}

TEST_F(Balance, TheReportNamesEveryCellAndItsLadderLines) {
    std::vector<BalanceCell> cells = BalanceCell::All(static_cast<int>(LocationsData::entries().size()));
    ASSERT_EQ(cells.size(), 4u * 5u * 3u + 3u * 3u) << "the ladder's cells and the starting gear's";
    for (BalanceCell& c : cells) {
        BalanceCell::Game win{1, 10, 8, 1, 2}, loss{3, 10, 8, 1, 2};
        // Cells at skill 0.9 win one game of two, the others none, so the 50 % row expected below
        // can come from the steadiest player alone.
        c.games = {c.skill > 0.85f ? win : loss, loss};
    }
    BalanceReport::FirstGames first;
    first.money = {700, 500};
    const std::string md = BalanceReport::Markdown(cells, first, 2);
    EXPECT_NE(md.find("| 20 | ladder ("), std::string::npos) << md;
    EXPECT_NE(md.find("| 1 | start (0, 0, 0) |"), std::string::npos) << md;
    // Traced from the two games: places 1 and 3 average 2.0; of 10 fights, 8 landed and 1 escaped,
    // leaving 1 lost to tension, 10 %; 2 fish sent back over 10 fights is 0.20. The band is missed
    // because the interval's top, 88 %, stays under 90 %.
    EXPECT_NE(md.find("| 0.9 | 50 % | 12–88 % | ≥ 90 % | **low** | 2.0 | 8.0 | 10 % | 0.20 | 0 |"), std::string::npos)
        << "one win in two at mission 1: its interval, band (missed), place and fish\n"
        << md;
    // Of the two first-game sums, 700 covers the price of 600 and 500 does not.
    EXPECT_NE(md.find("lowest 500; 1 of 2 runs can buy the cheapest upgrade (600)"), std::string::npos) << md;
    EXPECT_NE(md.find("Lake to Winter (level "), std::string::npos) << md;
    const std::string json = BalanceReport::Json(cells, first, 2);
    EXPECT_NE(json.find("\"winRate\": 0.5"), std::string::npos);
    EXPECT_NE(json.find("\"lostToTension\": 0.1"), std::string::npos);
}

}  // namespace
