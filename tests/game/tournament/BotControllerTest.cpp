#include <functional>

#include "TournamentFixture.h"
#include "game/core/LocationsData.h"
#include "game/tournament/BotController.h"

namespace {

using BotTest = TournamentTest;

TEST_F(BotTest, DifficultyClimbsAcrossLocationsAndLevelsUpToRowEleven) {
    const struct {
        int location, locations, level, levels, row;
    } cases[] = {
        {0, 4, 0, 20, 0},   {0, 4, 19, 20, 2},  {1, 4, 0, 20, 2},
        {2, 4, 9, 20, 6},   {3, 4, 19, 20, 11},  // the top, never 12
        {4, 4, 19, 20, 11},                      // past the last location still reads the last row
        {0, 1, 19, 20, 11}, {0, 0, 5, 20, 0},    // no locations at all: the easiest row
    };
    for (const auto& c : cases)
        EXPECT_EQ(BotController::Difficult(c.location, c.locations, c.level, c.levels), c.row)
            << "location " << c.location << "/" << c.locations << ", level " << c.level << "/" << c.levels;
}

TEST_F(BotTest, StartTakesTheChanceRowOfTheDifficulty) {
    Catalogue(2, {0.25f, 0.75f}, {});
    auto* bots = engine::GameObject::Create("Bots")->AddComponent<BotController>();
    bots->curLocation = 1;  // row 2 of 4 locations, level 0
    bots->StartBots();
    EXPECT_EQ(bots->difficulty(), 2);
    ASSERT_EQ(bots->chances().size(), 20u);
    EXPECT_FLOAT_EQ(bots->chances()[0], 0.25f);
    EXPECT_FLOAT_EQ(bots->chances()[1], 0.75f);
    EXPECT_FLOAT_EQ(bots->chances()[2], 0.f);
}

// Where the location's data asks for it, a row whose chances add up to more than 1 is drawn by
// each fish's share: the walk through it would otherwise give only its first fish.
TEST_F(BotTest, ALocationsRivalsMayCatchByShareOfTheRow) {
    std::string error;
    ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    const auto& entries = LocationsData::entries();
    ASSERT_EQ(entries.size(), 4u);
    ASSERT_FALSE(entries[1].rivalsCatchByShare);
    ASSERT_TRUE(entries[3].rivalsCatchByShare);
    const struct {
        int location, row;
        std::vector<float> chances, drawn;
    } cases[] = {
        {3, 8, {0.5f, 0.5f, 1.f}, {0.25f, 0.25f, 0.5f}},  // by share
        {3, 8, {0.5f, 0.3f}, {0.5f, 0.3f}},               // at most 1: as it stands
        {1, 2, {0.5f, 0.5f, 1.f}, {0.5f, 0.5f, 1.f}},     // a location that keeps the walk
    };
    for (const auto& c : cases) {
        Catalogue(c.row, c.chances, {});
        auto* bots = engine::GameObject::Create("Bots")->AddComponent<BotController>();
        bots->curLocation = c.location;
        bots->StartBots();
        ASSERT_EQ(bots->difficulty(), c.row);
        for (std::size_t i = 0; i < c.drawn.size(); ++i)
            EXPECT_FLOAT_EQ(bots->chances()[i], c.drawn[i]) << "location " << c.location << ", fish " << i;
    }
    LocationsData::Clear();
}

// One bot over a row [0.5, 0.5]: fish 0 weighs 1..2 lb, fish 1 2..6 lb, error chance 0.1. The
// draws of its first step are r (error), v (species) and u (weight).
TEST_F(BotTest, AStepsDrawsAtTheirEdges) {
    const struct {
        const char* what;
        std::vector<float> draws;
        float weight;  // -1: nothing landed
    } cases[] = {
        {"an error draw equal to the chance lands nothing", {0.1f}, -1.f},
        {"v 0.7 walks past fish 0 to fish 1, lightest end", {0.5f, 0.7f, 0.f}, 0.f},
        {"fish 1 at the heavy end", {0.5f, 0.7f, 1.f}, 4.f},
        {"v 0.2 is fish 0, middle of its spread", {0.5f, 0.2f, 0.5f}, 1.f},
        {"v exactly 0.5 is not below fish 0's chance: fish 1", {0.5f, 0.5f, 0.5f}, 2.f},
        {"a row that sums to the draw yields nothing", {0.5f, 1.f}, -1.f},
    };
    for (const auto& c : cases) {
        SetUp();
        Catalogue(0, {0.5f, 0.5f}, {{1.f, 2.f}, {2.f, 6.f}});
        PlayerTableController* table = Table(2);
        engine::GameObject* go = engine::GameObject::Create("Bots");
        go->SetActive(false);
        auto* bots = go->AddComponent<BotController>();
        bots->botCount = 1;
        go->SetActive(true);
        bots->playerTable = table;
        bots->StartBots();  // its first pass is never a step
        ScriptedDraws draws{{c.draws.begin(), c.draws.end()}};
        bots->drawRange = std::ref(draws);
        // Pass after pass until the bot's first step has taken its draws.
        for (int pass = 0; pass < 20 && !draws.values.empty(); ++pass) bots->StepAll();
        EXPECT_TRUE(draws.values.empty()) << c.what;
        if (c.weight < 0.f)
            EXPECT_EQ(table->weight(1), 0.f) << c.what;
        else
            EXPECT_NEAR(table->weight(1), c.weight, 1e-5f) << c.what;
        EXPECT_EQ(table->weight(0), 0.f) << c.what << ": the player's total is not the bots'";
    }
}

// With a sure catch of a 1 lb fish, each bot's total counts its steps: the first comes 11 to 14 s
// after the start, the later ones 12 to 15 s apart, and a pause holds them.
TEST_F(BotTest, StepsComeOnTheirScheduleInGameTime) {
    Catalogue(0, {1.f}, {{1.f, 1.f}});
    PlayerTableController* table = Table(5);
    auto* bots = engine::GameObject::Create("Bots")->AddComponent<BotController>();
    bots->playerTable = table;
    bots->chanceToError = -1.f;
    bots->StartBots();

    std::vector<std::vector<double>> steps(4);
    std::vector<float> last(4, 0.f);
    const float dt = 1.f / 50.f;
    for (int frame = 0; frame < 180 * 50; ++frame) {
        // Ten seconds of pause in the middle.
        engine::Time::setTimeScale(frame >= 60 * 50 && frame < 70 * 50 ? 0.f : 1.f);
        engine::Application::Frame(dt);
        for (int b = 0; b < 4; ++b)
            if (table->weight(b + 1) != last[b]) {
                last[b] = table->weight(b + 1);
                steps[b].push_back(engine::Time::time());
            }
    }
    for (int b = 0; b < 4; ++b) {
        ASSERT_GE(steps[b].size(), 10u) << "bot " << b;
        EXPECT_GE(steps[b][0], 11.0 - 1e-3) << "bot " << b;
        EXPECT_LE(steps[b][0], 14.0 + 1e-3) << "bot " << b;
        for (std::size_t i = 1; i < steps[b].size(); ++i) {
            EXPECT_GE(steps[b][i] - steps[b][i - 1], 12.0 - 1e-3) << "bot " << b << " step " << i;
            EXPECT_LE(steps[b][i] - steps[b][i - 1], 15.0 + 1e-3) << "bot " << b << " step " << i;
        }
        EXPECT_FLOAT_EQ(table->weight(b + 1), static_cast<float>(steps[b].size()));
    }
}

}  // namespace
