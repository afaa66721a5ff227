/*
 * Pins the fish catalogue's data: the species by id, the three chance tables for rods, lines and
 * hooks, and the flag bits. It also covers reads outside a table and what happens to a second
 * catalogue when a scene loads. Tests go through a FishData component made on a fresh engine,
 * since the catalogue outlives scene loads and would otherwise reach the next test. The tables are
 * indexed by equipment row first and fish id second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/core/FishData.h"

namespace {

class FishDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngineForTests(); }
    void TearDown() override { engine::ResetEngineForTests(); }

    static FishData* CreateCatalogue(const char* name = "Fish catalogue") {
        return engine::GameObject::Create(name)->AddComponent<FishData>();
    }
};

// Highest id with a non-zero chance in the row: what the rod reaches.
int LastReachable(const FishData::ChanceTable& t, int row) {
    // A row of zeros gives -1, which no fish id can equal.
    int last = -1;
    for (int id = 0; id < t.columns(); ++id)
        if (t(row, id) > 0.f) last = id;
    return last;
}

TEST_F(FishDataTest, CatalogueHoldsTwentySpeciesByIdWithTheirModels) {
    engine::GameObject* go = engine::GameObject::Create("Fish catalogue");
    // The object stays inactive while the templates are added, so they are all in place when
    // activation comes and the catalogue is read.
    go->SetActive(false);
    FishData* data = go->AddComponent<FishData>();
    std::vector<int> spawned;
    for (int i = 0; i < 3; ++i)
        data->fishTemplates.push_back([&spawned, i] {
            // Records which template ran; i is captured by value, so each template keeps its own
            // number.
            spawned.push_back(i);
            return static_cast<engine::GameObject*>(nullptr);
        });
    go->SetActive(true);

    ASSERT_EQ(data->Fishes.size(), 20u);
    // Only a sample of the twenty is compared in full; the loop after it checks the weight order
    // of them all.
    const struct {
        int id;
        const char* name;
        float minWeight, maxWeight, minLength, maxLength;
    } species[] = {
        {0, "Ruffe", 1.3f, 1.7f, 8, 12},           {3, "Northern pike", 4, 4.5f, 60, 80},
        {9, "Gruper", 14.5f, 15.5f, 90, 120},      {10, "Ling", 11.7f, 12.9f, 8, 12},  // lighter than fish 9
        {13, "Footbalfish", 17.5f, 18.5f, 60, 80}, {19, "Halibut atlantic", 31.5f, 32.5f, 90, 120},
    };
    for (const auto& s : species) {
        const Fish& f = data->Fishes[s.id];
        EXPECT_EQ(f.name, s.name);
        EXPECT_FLOAT_EQ(f.minWeight, s.minWeight) << s.name;
        EXPECT_FLOAT_EQ(f.maxWeight, s.maxWeight) << s.name;
        EXPECT_FLOAT_EQ(f.minLength, s.minLength) << s.name;
        EXPECT_FLOAT_EQ(f.maxLength, s.maxLength) << s.name;
    }
    for (const Fish& f : data->Fishes) EXPECT_LE(f.minWeight, f.maxWeight) << f.name;

    // Model i comes from template i; species without one have none.
    data->Fishes[2].modelTemplate();
    // Exactly one entry proves two things: fish 2 uses template 2, and building the catalogue ran
    // no template by itself.
    EXPECT_EQ(spawned, std::vector<int>{2});
    // Three templates cover ids 0 to 2, so 3 is the first id without a model.
    EXPECT_FALSE(data->Fishes[3].modelTemplate);
}

TEST_F(FishDataTest, RodRowsReachUpToTheirLastNonZeroFish) {
    FishData* data = CreateCatalogue();
    const auto& reach = data->chanceToFish;
    ASSERT_EQ(reach.rows(), 12);
    ASSERT_EQ(reach.columns(), 20);
    // Indexed by rod: rod 0 reaches up to fish 2, rod 8 up to fish 12, and the last three rods
    // reach the last fish, 19.
    const int last[12] = {2, 3, 3, 4, 5, 7, 9, 9, 12, 19, 19, 19};
    for (int rod = 0; rod < 12; ++rod) EXPECT_EQ(LastReachable(reach, rod), last[rod]) << "rod " << rod;

    // Rod 8 reaches fish 0-9 by its highest id, although its own chances for them are 0.
    for (int id = 0; id < 10; ++id) EXPECT_EQ(reach(8, id), 0.f);
    const struct {
        int rod, fish;
        float chance;
    } values[] = {{0, 0, 0.5f},   {0, 1, 0.35f},  {1, 3, 0.15f},  {4, 5, 0.45f}, {5, 6, 0.35f},
                  {6, 9, 0.25f},  {8, 12, 0.5f},  {9, 14, 0.8f},  {9, 15, 0.1f}, {10, 16, 0.8f},
                  {10, 17, 0.1f}, {11, 17, 0.9f}, {11, 18, 0.7f}, {3, 0, 0.f}};
    for (const auto& v : values) EXPECT_FLOAT_EQ(reach(v.rod, v.fish), v.chance) << v.rod << "," << v.fish;
}

TEST_F(FishDataTest, LineAndHookTablesHoldEachFishGroup) {
    FishData* data = CreateCatalogue();
    // Reads outside a table give 0, so a missing row could pass for a zero chance; the row counts
    // are settled first.
    ASSERT_EQ(data->chanceToFishLines.rows(), 4);
    ASSERT_EQ(data->chanceToFishHooks.rows(), 4);
    // Fish at both ends of every group of equal chance.
    const struct {
        int row, fish;
        float line, hook;
    } cases[] = {
        {0, 0, 1, 1},        {0, 3, 1, 1},        {0, 4, 0.6f, 0.8f},  {0, 9, 0.6f, 0.8f},  {0, 10, 0, 0.2f},
        {0, 19, 0, 0.2f},    {1, 5, 1, 1},        {1, 6, 0.6f, 1},     {1, 12, 0.3f, 0.4f}, {1, 13, 0.3f, 0.2f},
        {2, 13, 0.6f, 0.6f}, {2, 14, 0.4f, 0.6f}, {2, 15, 0.4f, 0.3f}, {2, 16, 0.4f, 0.3f}, {3, 15, 1, 1},
        {3, 16, 0.8f, 1},    {3, 17, 0.8f, 0.7f}, {3, 19, 0.8f, 0.7f},
    };
    // Line and hook groups need not break at the same fish. In row 1, going from fish 5 to 6 drops
    // the line chance from 1 to 0.6 while the hook chance stays 1.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(data->chanceToFishLines(c.row, c.fish), c.line) << "line " << c.row << " fish " << c.fish;
        EXPECT_FLOAT_EQ(data->chanceToFishHooks(c.row, c.fish), c.hook) << "hook " << c.row << " fish " << c.fish;
    }
}

TEST_F(FishDataTest, ReadingOutsideATableIsAnErrorThatReadsAsZero) {
    FishData* data = CreateCatalogue();
    std::vector<std::string> errors;
    // The listener captures the local vector by reference, so it must be removed before the test
    // ends.
    const int id = engine::Debug::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // Each read is just outside: row 12 of rows 0 to 11, column 20 of columns 0 to 19, and row -1.
    // Each must log one error of its own, three in all.
    EXPECT_EQ(data->chanceToFish(12, 0), 0.f);
    EXPECT_EQ(data->chanceToFishLines(0, 20), 0.f);
    EXPECT_EQ(data->chanceToFishHooks(-1, 3), 0.f);
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(FishDataTest, FlagsCombineAndNameTheirBit) {
    using F = FishData::FishFlag;
    EXPECT_EQ(static_cast<std::uint32_t>(F::None), 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(F::Ersh), 1u);
    // Each fish has one bit of its own, so flags combine by adding: 2 + 4 = 6.
    EXPECT_EQ(static_cast<std::uint32_t>(F::Chekhon | F::Lesch), 6u);
    EXPECT_EQ(static_cast<std::uint32_t>(F::Triggerfish), 2048u);
    EXPECT_EQ(static_cast<std::uint32_t>(F::HailbutAtlantic), 524288u);
    // 1048576 is bit 20, the one after bit 19 (524288), so it overlaps none of the flags checked
    // above.
    EXPECT_EQ(static_cast<std::uint32_t>(F::DONTSELECT), 1048576u);
    EXPECT_EQ((F::Chekhon | F::Lesch) & F::Lesch, F::Lesch);
    EXPECT_EQ((F::Chekhon | F::Lesch) & F::Schuka, F::None);
}

TEST_F(FishDataTest, FirstCatalogueStaysAcrossSceneLoadsAndCopiesRemoveThemselves) {
    // The scene makes a second catalogue each time it loads, which is the copy that has to go.
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) { CreateCatalogue("Catalogue copy"); });
    FishData* first = CreateCatalogue();
    EXPECT_EQ(FishData::instance.get(), first);
    engine::SceneManager::LoadScene("Menu");
    // The frames give the scene load and the copy's removal time to finish before the count.
    engine::Application::Frame(1 / 60.f);
    engine::Application::Frame(1 / 60.f);
    EXPECT_EQ(FishData::instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<FishData>().size(), 1u);
}

}  // namespace
