// AchievementsData: the ordered set of achievements; an achievement's index is its storage index in
// the profile and its default place in the hall of fame. The authored set comes from
// data/achievements.json, checked when loaded: a bad file is refused with one line naming the
// file, the field and the reason, and what was loaded before stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/achievements/Achievement.h"

class AchievementsData {
public:
    std::vector<std::shared_ptr<Achievement>> achievements;

    // Every achievement subscribes to its event (those whose source is in the current scene).
    void ListenAchievementChanges();
    void UnlistenAchievementChanges();
    // Back to not completed with no count; a reward waiting to be claimed stays claimable.
    void ResetAchievements();

    // One authored achievement, as the file gives it.
    struct Definition {
        std::string kind;  // one of kKinds
        std::string text;
        int reward = 0;
        int target = 1;
        std::string medal;  // one of kMedals
        // Only the field its kind has is read.
        int locationId = 0;
        float moneyCount = 0.f;
        int targetLevel = 1;
        int rodId = 1;
    };

    static constexpr const char* kFileName = "achievements.json";
    static constexpr const char* kKinds[] = {"AllLocationsOpenedAchievement",
                                             "BabyNowAdultAchievement",
                                             "CountOfCatchedFishesAchievement",
                                             "CountOfCatchedRareFishesAtLocationAchievement",
                                             "CountOfEarnedMoneyAchievement",
                                             "CountOfSpendedMoneyAchievement",
                                             "FishingCountAchievement",
                                             "FishingCountAtLocationAchievement",
                                             "PlayerLevelAchievement",
                                             "WinCountAchievement",
                                             "AllFishKindsAtLocationAchievement",
                                             "AllFishKindsAchievement"};
    static constexpr const char* kMedals[] = {"bronze", "silver", "gold"};
    // The shop's rods, by index; the starting rod is 0.
    static constexpr int kRodCount = 12;

    // Checks `text` against the locations by name and fills `out`. On failure returns false, leaves
    // `out` alone and sets `error` to "<source>: <field>: <reason>".
    static bool Parse(const std::string& text, const std::string& source, const std::vector<std::string>& locations,
                      std::vector<Definition>& out, std::string& error);
    // Reads and checks a file; on success it becomes what definitions() returns.
    static bool Load(const std::string& path, const std::vector<std::string>& locations, std::string& error);
    static bool isLoaded() { return loaded_; }
    static const std::vector<Definition>& definitions() { return definitions_; }
    // A fresh set of the loaded achievements, in file order, nothing counted yet, with their medals.
    static std::shared_ptr<AchievementsData> Create();
    // Paints the loaded achievements' medals where not painted yet (Create does it too). Touches
    // only the medal cache, so it may run on another thread while nothing else uses it.
    static void PrepareMedals();
    // One achievement of the kind `d` names (nothing for an unknown kind).
    static std::shared_ptr<Achievement> Make(const Definition& d);
    // Forgets what was loaded (tests).
    static void Clear();

private:
    void ClearInfo();

    static inline std::vector<Definition> definitions_;
    static inline bool loaded_ = false;
};
