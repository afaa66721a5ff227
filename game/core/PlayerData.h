// PlayerData: the one persistent player profile (money, experience and level, gear owned and
// chosen, the chosen location and level, each location's progress, the tutorial flag, the
// achievements' progress and the fish journal) and its stored format in the key-value store. The first instance
// loads the store and survives every scene load; later copies remove their object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/achievements/AchievementsData.h"
#include "game/core/Bait.h"
#include "game/core/Bobber.h"
#include "game/core/FishJournal.h"
#include "game/core/FishingLine.h"
#include "game/core/Hook.h"
#include "game/core/Location.h"
#include "game/core/Reel.h"
#include "game/core/Rod.h"

class PlayerData : public engine::Component {
public:
    // Built with the gear catalogue and, once data/locations.json is loaded, its locations.
    PlayerData();

    static inline engine::Ref<PlayerData> instance;

    int earnedGoldForAchievement = 0;   // money gained through AddGold
    int spendedGoldForAchievement = 0;  // money spent through AddGold, as a positive total

    std::string loadSceneName;  // what the loading screen loads next; not stored
    bool greeted = false;       // the menu has said hello in this run; not stored
    // The gear a new player fishes with, and what a stored id outside its list falls back to.
    static constexpr int kStartRodId = 0, kStartBobberId = 1, kStartLineId = 0, kStartHookId = 0;
    int selectedRodId = kStartRodId;
    int selectedBobberId = kStartBobberId;  // not bought at start; the fishing scene uses it all the same
    int selectedLineId = kStartLineId;
    int selectedHookId = kStartHookId;
    int selectedLevelId = 0;  // 0-based tournament level; -1: free fishing
    int maxLevel = 0;         // profile-wide; the game reads each location's own maxLevel
    int selectLocationId = 0;
    int continuedLoseCount = 0;  // tournaments lost in a row this run; not stored
    int countLevels = 20;
    int countLocations = 4;
    std::vector<Rod> rods;
    std::vector<Bobber> bobbers;
    std::vector<Reel> reels;  // never stored
    std::vector<FishingLine> lines;
    std::vector<Bait> baits;  // never stored
    std::vector<Hook> hooks;
    bool tutorialShow = false;
    std::vector<Location> locationInfos;
    float greatFishChance = 0.25f;
    // The authored set once data/achievements.json is loaded (else empty); stored and loaded by index.
    std::shared_ptr<AchievementsData> achievementsData;
    // Every species landed and the heaviest catches; loaded and saved with the profile.
    FishJournal journal;

    int playerStartLevelExpCount = 300;
    int playerStepLevelExpCount = 150;
    int playerMaxLevel = 30;
    int expForFish = 3;
    int expForRareFish = 10;
    int expForWin = 30;

    engine::Event<> OnAddLevel;  // after each level-up
    engine::Event<> OnAddMoney;  // after each AddGold

    // The money lives in the store under "money"; reading takes it from there, setting writes it
    // and saves the store to disk at once.
    int gold();
    void setGold(int value);

    // Changes the money (callers that spend check the balance first) and counts it as earned or
    // spent; the counters reach the disk with the next SaveData.
    void AddGold(int value);
    // At most one level-up per call; nothing at the top level.
    void AddExp(int value);
    int GetExpToNextLevel() const;
    int GetExp() const { return playerExp; }
    int GetPlayerLevel() const { return playerLevel; }

    // Reads the profile, or starts a new one when the store holds no "money".
    void LoadData();
    // Writes every key but "money" and saves the store to disk.
    void SaveData();
    // Puts the achievements' records in the store without writing it to disk (SaveData's part for
    // them); the next write of the store takes them along.
    void WriteAchievements();
    void SetTutorialShownAndSave();
    // Deletes every key of the store (all subsystems' too) and rebuilds the gear lists; the next
    // start begins a new profile.
    void ClearData();
    // The creation step, for a component that needs the profile before the engine has created
    // it. Harmless on the live profile.
    void StartFunc();

    void Awake() override;
    void OnApplicationQuit() override;

private:
    int _gold = 0;  // mirrors the last value of "money" read or written

    int playerLevel = 1;
    int playerExp = 0;  // gathered towards the next level

    void LoadDefault();
    // Brings loaded values that no play could have left back into their range, with one line.
    void KeepInRange();
    void Initialize();
    void SetRods();
    void SetBobbers();
    void SetReels();
    void SetLines();
    void SetBaits();
    void SetHooks();
};
