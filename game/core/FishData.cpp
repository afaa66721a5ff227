/*
 * Builds the fish catalogue and three tables of chances, by rod, by line and by hook, each with
 * one column per fish id. Awake runs Initialize only for the instance that is kept, and Initialize
 * fills everything from constants in this code plus the model templates set on the object. Species
 * order is the key to it all: a row's place in kSpecies is the fish id that the table columns and
 * the templates use, so moving a row means changing them too.
 */
#include "game/core/FishData.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/core/StaticInstance.h"

namespace {

// One row of the constant table below. The rows must match kFishCount in number: a missing one
// would still compile but leave a null name, which Initialize would then turn into a std::string.
struct Species {
    const char* name;
    float minWeight, maxWeight, minLength, maxLength;
};

// Ids do not order the fish by weight: Ling (10) is lighter than Gruper (9).
constexpr Species kSpecies[FishData::kFishCount] = {
    {"Ruffe", 1.3f, 1.7f, 8, 12},
    {"Sabrefish", 2.1f, 2.4f, 10, 15},
    {"Bream", 3.2f, 3.7f, 15, 25},
    {"Northern pike", 4, 4.5f, 60, 80},
    {"Eel", 4.5f, 5.5f, 70, 100},
    {"Catfish", 6, 6.5f, 60, 90},
    {"Trout", 7.2f, 7.6f, 60, 90},
    {"Garfish", 9.7f, 10.3f, 85, 110},
    {"Sturgeon", 12.2f, 12.6f, 90, 120},
    {"Gruper", 14.5f, 15.5f, 90, 120},
    {"Ling", 11.7f, 12.9f, 8, 12},
    {"Triggerfish", 13.5f, 14.5f, 10, 15},
    {"Blackfin icefish", 15.5f, 16.7f, 15, 25},
    {"Footbalfish", 17.5f, 18.5f, 60, 80},
    {"Trippod fish", 19.5f, 20.5f, 70, 100},
    {"Reef Shark", 22, 23.5f, 60, 90},
    {"Carpenter shark", 24.2f, 25.6f, 60, 90},
    {"Roosterfish", 26.7f, 27.3f, 85, 110},
    {"Gulper eel", 28.2f, 29.6f, 90, 120},
    {"Halibut atlantic", 31.5f, 32.5f, 90, 120},
};

// The same chance for fish ids first..last (both included).
void Fill(FishData::ChanceTable& t, int row, int first, int last, float value) {
    for (int id = first; id <= last; ++id) t.Set(row, id, value);
}

}  // namespace

// Values lie row after row in one array, so in a table 20 columns wide row 2, column 3 is element
// 43. A bad index is logged and reads as chance 0 instead of touching memory outside the array.
float FishData::ChanceTable::operator()(int row, int column) const {
    if (!Contains(row, column)) {
        engine::Debug::LogError("chance table: no entry at row " + std::to_string(row) + ", column " +
                                std::to_string(column) + " of a " + std::to_string(rows_) + "x" +
                                std::to_string(columns_) + " table");
        return 0.f;
    }
    return values_[static_cast<std::size_t>(row * columns_ + column)];
}

// Unlike a read, a write outside the table is dropped without a log entry, so a mistyped id in the
// data below goes unnoticed.
void FishData::ChanceTable::Set(int row, int column, float value) {
    if (Contains(row, column)) values_[static_cast<std::size_t>(row * columns_ + column)] = value;
}

void FishData::Awake() {
    // Each reload of the menu scene brings another catalogue; the first one stays.
    if (StaticInstance::KeepFirstForTheRun(instance, this)) Initialize();
}

void FishData::Initialize() {
    Fishes.clear();
    Fishes.reserve(kFishCount);
    for (int id = 0; id < kFishCount; ++id) {
        const Species& s = kSpecies[id];
        // The template list may be shorter than the catalogue; species past its end get an empty
        // template.
        engine::Template model = id < static_cast<int>(fishTemplates.size()) ? fishTemplates[id] : nullptr;
        Fishes.emplace_back(s.name, s.minWeight, s.maxWeight, s.minLength, s.maxLength, std::move(model));
    }

    // Reach of each rod; for the player only the last non-zero entry of the row counts.
    chanceToFish = ChanceTable(12, kFishCount);
    struct Entry {
        int rod, fish;
        float chance;
    };
    // Rods 0 to 7, cell by cell. Each of these rows adds up to 1, as in rod 0: 0.5 + 0.35 + 0.15.
    // The rows filled below for rods 8 to 11 do not: rod 8 has three entries of 0.5.
    const Entry reach[] = {
        {0, 0, 0.5f},  {0, 1, 0.35f}, {0, 2, 0.15f}, {1, 0, 0.2f}, {1, 1, 0.5f},  {1, 2, 0.15f}, {1, 3, 0.15f},
        {2, 0, 0.1f},  {2, 1, 0.2f},  {2, 2, 0.3f},  {2, 3, 0.4f}, {3, 1, 0.1f},  {3, 2, 0.2f},  {3, 3, 0.3f},
        {3, 4, 0.4f},  {4, 2, 0.1f},  {4, 3, 0.15f}, {4, 4, 0.3f}, {4, 5, 0.45f}, {5, 3, 0.1f},  {5, 4, 0.15f},
        {5, 5, 0.2f},  {5, 6, 0.35f}, {5, 7, 0.2f},  {6, 5, 0.1f}, {6, 6, 0.15f}, {6, 7, 0.2f},  {6, 8, 0.3f},
        {6, 9, 0.25f}, {7, 6, 0.1f},  {7, 7, 0.2f},  {7, 8, 0.3f}, {7, 9, 0.4f},
    };
    for (const Entry& e : reach) chanceToFish.Set(e.rod, e.fish, e.chance);
    Fill(chanceToFish, 8, 10, 12, 0.5f);
    Fill(chanceToFish, 9, 10, 14, 0.8f);
    Fill(chanceToFish, 9, 15, 19, 0.1f);
    Fill(chanceToFish, 10, 10, 16, 0.8f);
    Fill(chanceToFish, 10, 17, 19, 0.1f);
    Fill(chanceToFish, 11, 10, 17, 0.9f);
    Fill(chanceToFish, 11, 18, 19, 0.7f);

    // Columns of equal chance: fish 0-3, 4-5, 6-9, 10-13, 14-15, 16-19.
    chanceToFishLines = ChanceTable(4, kFishCount);
    const float lines[4][6] = {
        {1, 0.6f, 0.6f, 0, 0, 0},
        {1, 1, 0.6f, 0.3f, 0.3f, 0.3f},
        {1, 1, 1, 0.6f, 0.4f, 0.4f},
        {1, 1, 1, 1, 1, 0.8f},
    };
    // Group g runs from lineGroups[g] to lineGroups[g + 1] - 1, and the closing 20 ends the last
    // group at fish 19. So row 1, group 3 gives 0.3 to fish 10 to 13.
    const int lineGroups[7] = {0, 4, 6, 10, 14, 16, 20};
    for (int row = 0; row < 4; ++row)
        for (int g = 0; g < 6; ++g) Fill(chanceToFishLines, row, lineGroups[g], lineGroups[g + 1] - 1, lines[row][g]);

    // Columns of equal chance: fish 0-3, 4-9, 10-12, 13-14, 15-16, 17-19.
    chanceToFishHooks = ChanceTable(4, kFishCount);
    const float hooks[4][6] = {
        {1, 0.8f, 0.2f, 0.2f, 0.2f, 0.2f},
        {1, 1, 0.4f, 0.2f, 0.2f, 0.2f},
        {1, 1, 0.6f, 0.6f, 0.3f, 0.3f},
        {1, 1, 1, 1, 1, 0.7f},
    };
    // The bounds differ from those of the lines, so the two value tables cannot share one set.
    // Here row 2, group 2 gives 0.6 to fish 10 to 12.
    const int hookGroups[7] = {0, 4, 10, 13, 15, 17, 20};
    for (int row = 0; row < 4; ++row)
        for (int g = 0; g < 6; ++g) Fill(chanceToFishHooks, row, hookGroups[g], hookGroups[g + 1] - 1, hooks[row][g]);
}
