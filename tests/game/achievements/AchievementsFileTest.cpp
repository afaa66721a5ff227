/*
 * Checks the achievements file from both sides: the shipped JSON loads and covers the known kinds,
 * and a damaged entry is refused with an exact message. Load fills static definitions that Create
 * turns into separate live sets until Clear drops them, while Parse takes text and fills the
 * caller's list, so the refusals need no file on disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/achievements/AchievementsData.h"

namespace {

using json = nlohmann::json;
// The order matters: a location's id is its index here, so "Winter" becomes 1, and the refusal
// message lists the names in this same order.
const std::vector<std::string> kLocations = {"Lake", "Winter", "Forest", "Sea"};

TEST(AchievementsFile, TheShippedSetHasEveryKindAndAMedalForEach) {
    std::string error;
    ASSERT_TRUE(AchievementsData::Load(TL_SOURCE_DIR "/data/achievements.json", kLocations, error)) << error;
    std::set<std::string> kinds;
    // Going through a set drops repeats, so several achievements of one kind count once and the
    // size can be compared with the list of known kinds.
    for (const auto& d : AchievementsData::definitions()) kinds.insert(d.kind);
    EXPECT_EQ(kinds.size(), std::size(AchievementsData::kKinds));

    const auto set = AchievementsData::Create();
    ASSERT_EQ(set->achievements.size(), AchievementsData::definitions().size());
    for (const auto& a : set->achievements) {
        EXPECT_TRUE(a->sprite) << a->localizationKeyName;
        EXPECT_FALSE(a->info.completed);
    }
    // A fresh set each time: two profiles never share progress.
    EXPECT_NE(AchievementsData::Create()->achievements[0], set->achievements[0]);
    // The definitions are static and would otherwise still be there for later tests.
    AchievementsData::Clear();
}

TEST(AchievementsFile, ABadEntryIsRefusedWithItsFieldAndReason) {
    // One entry of a kind without a location and one that needs it, so the field can be tried both
    // as missing and as unwanted.
    const json good = json::parse(R"({"achievements": [
        {"kind": "CountOfCatchedFishesAchievement", "text": "Land a fish", "reward": 50, "target": 1, "medal": "bronze"},
        {"kind": "FishingCountAtLocationAchievement", "text": "Fish in Winter", "reward": 50, "target": 5,
         "medal": "silver", "location": "Winter"}]})");
    std::vector<AchievementsData::Definition> out;
    std::string error;
    ASSERT_TRUE(AchievementsData::Parse(good.dump(), "a.json", kLocations, out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].locationId, 1);

    // Each case does one kind of damage to a valid document, so the message can only be about
    // that.
    const struct {
        std::function<void(json&)> damage;
        std::string error;
    } cases[] = {
        {[](json& j) { j["achievements"][0]["kind"] = "CountOfFish"; },
         "a.json: achievements[0].kind: must be one of AllLocationsOpenedAchievement, BabyNowAdultAchievement, "
         "CountOfCatchedFishesAchievement, CountOfCatchedRareFishesAtLocationAchievement, "
         "CountOfEarnedMoneyAchievement, CountOfSpendedMoneyAchievement, FishingCountAchievement, "
         "FishingCountAtLocationAchievement, PlayerLevelAchievement, WinCountAchievement, "
         "AllFishKindsAtLocationAchievement, "
         "AllFishKindsAchievement"},
        {[](json& j) { j["achievements"][0].erase("reward"); }, "a.json: achievements[0].reward: missing"},
        {[](json& j) { j["achievements"][0]["target"] = -3; },
         "a.json: achievements[0].target: must be a whole number ≥ 1"},
        {[](json& j) { j["achievements"][1].erase("location"); }, "a.json: achievements[1].location: missing"},
        {[](json& j) { j["achievements"][1]["location"] = "Moon"; },
         "a.json: achievements[1].location: \"Moon\" is not in locations.json (Lake, Winter, Forest, Sea)"},
        {[](json& j) { j["achievements"][0]["location"] = "Lake"; },
         "a.json: achievements[0].location: unknown field; a CountOfCatchedFishesAchievement has kind, text, "
         "reward, target and medal"},
        {[](json& j) { j["achievements"][0]["medal"] = "tin"; },
         "a.json: achievements[0].medal: must be one of bronze, silver, gold"},
        {[](json& j) { j["achievements"] = json::array(); },
         "a.json: achievements: must be a list of at least one achievement"},
    };
    for (const auto& c : cases) {
        json doc = good;
        c.damage(doc);
        // The list still holds the two good entries on the first pass; cleared, it shows that a
        // refused file leaves nothing behind.
        out.clear();
        EXPECT_FALSE(AchievementsData::Parse(doc.dump(), "a.json", kLocations, out, error));
        // The string is not cleared between cases, so the exact match also shows that each refusal
        // replaces the previous message instead of adding to it.
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
