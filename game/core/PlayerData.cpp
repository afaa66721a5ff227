/*
 * Holds the player's profile in memory and moves it to and from the key-value store. The
 * constructor builds the gear catalogue and the locations, StartFunc then lets the first instance
 * load the store over them, and quitting writes everything back. Money takes its own path: it is
 * read from the store each time and saved at once, and its key also marks that a profile exists.
 * Gear, locations and achievements are stored by list position, so the lists must be built before
 * LoadData runs and their order is part of the stored format.
 */
#include "game/core/PlayerData.h"

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/core/CheckedSum.h"
#include "game/core/LocationsData.h"
#include "game/core/StaticInstance.h"

namespace {

using engine::Prefs;

// Key names are the stored format: changing one loses that value for every existing player.
constexpr const char* kMoney = "money";
const std::string kAchievements = "achievementsData.achievements";

// Joins the parts with no separator: Key("locationInfos", 2, "maxLevel") gives
// "locationInfos2maxLevel".
std::string Key(const std::string& prefix, std::size_t i, const char* suffix = "") {
    return prefix + std::to_string(i) + suffix;
}

// Stored as 1 or 0; anything but 1 reads as false. An absent key keeps `fallback`.
bool ReadBool(const std::string& key, bool fallback) {
    return Prefs::HasKey(key) ? Prefs::GetInt(key, 0) == 1 : fallback;
}
void WriteBool(const std::string& key, bool v) {
    Prefs::SetInt(key, v ? 1 : 0);
}

// Matches flags to items by position in the list. An item added at the end has no key in an older
// store and keeps the flag its catalogue line gives it.
template <class List>
void LoadBought(List& list, const char* prefix) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].bought = ReadBool(Key(prefix, i), list[i].bought);
}

template <class List>
void SaveBought(const List& list, const char* prefix) {
    for (std::size_t i = 0; i < list.size(); ++i) WriteBool(Key(prefix, i), list[i].bought);
}

}  // namespace

// The locations are copied at this moment, so a file loaded later does not reach a profile that
// already exists.
PlayerData::PlayerData() {
    Initialize();
    locationInfos = LocationsData::locations();
    achievementsData = AchievementsData::Create();
}

int PlayerData::gold() {
    _gold = Prefs::GetInt(kMoney, 0);
    return _gold;
}

void PlayerData::setGold(int value) {
    _gold = value;
    Prefs::SetInt(kMoney, value);
    Prefs::Save();
}

// The amount is widened first so that negating the lowest int cannot overflow. With 500 in the
// store, AddGold(-200) raises the spent counter by 200 and leaves 300. A zero moves neither
// counter but still writes the money and fires the event. Listeners are called last and so read
// the new balance.
void PlayerData::AddGold(int value) {
    const long long change = value;
    if (change > 0) earnedGoldForAchievement = CheckedSum(earnedGoldForAchievement, change, "earnedGoldForAchievement");
    if (change < 0)
        spendedGoldForAchievement = CheckedSum(spendedGoldForAchievement, -change, "spendedGoldForAchievement");
    setGold(CheckedSum(gold(), change, "money"));
    OnAddMoney.Invoke();
}

// Filling the level exactly is not enough, the total must pass it. At level 1, which needs 300,
// going from 290 to 330 gives level 2 with 30 left over. `need` is taken before the level rises,
// since afterwards GetExpToNextLevel would answer 450 and the remainder would be -120.
void PlayerData::AddExp(int value) {
    if (playerLevel >= playerMaxLevel) return;
    const int need = GetExpToNextLevel();
    playerExp = CheckedSum(playerExp, value, "playerExp");
    if (playerExp <= need) return;
    // One level per call, even when the rest would already fill the next one.
    playerLevel += 1;
    playerExp -= need;
    OnAddLevel.Invoke();
}

// Grows by a fixed step: 300 at level 1, 450 at level 2 and 4500 at level 29.
int PlayerData::GetExpToNextLevel() const {
    return playerStartLevelExpCount + playerStepLevelExpCount * (playerLevel - 1);
}

void PlayerData::LoadData() {
    engine::Debug::Log("Load data");
    if (!Prefs::HasKey(kMoney)) {
        LoadDefault();
        return;
    }
    // A key still missing (the player quit before the first full save) keeps the value in
    // memory, the new player's default: reading it as 0 would give level 0 and take away the
    // starting rod, bobber, line and hook.
    selectedLevelId = Prefs::GetInt("selectedLevelId", selectedLevelId);
    selectedRodId = Prefs::GetInt("selectedRodId", selectedRodId);
    selectedLineId = Prefs::GetInt("selectedLineId", selectedLineId);
    selectedHookId = Prefs::GetInt("selectedHookId", selectedHookId);
    selectedBobberId = Prefs::GetInt("selectedBobberId", selectedBobberId);
    maxLevel = Prefs::GetInt("maxLevel", maxLevel);
    // Reels and baits keep the catalogue's flags.
    LoadBought(rods, "rodsBought");
    LoadBought(bobbers, "bobbersBought");
    LoadBought(lines, "linesBought");
    LoadBought(hooks, "hooksBought");
    tutorialShow = ReadBool("tutorialShow", tutorialShow);
    selectLocationId = Prefs::GetInt("selectLocationId", selectLocationId);
    // Only the progress comes from the store; the access rules and prizes stay as authored.
    for (std::size_t i = 0; i < locationInfos.size(); ++i) {
        Location& l = locationInfos[i];
        l.maxLevel = Prefs::GetInt(Key("locationInfos", i, "maxLevel"), l.maxLevel);
        l.countOfGreatFishs = Prefs::GetInt(Key("locationInfos", i, "countOfGreatFishs"), l.countOfGreatFishs);
    }
    playerExp = Prefs::GetInt("playerExp", playerExp);
    playerLevel = Prefs::GetInt("playerLevel", playerLevel);
    earnedGoldForAchievement = Prefs::GetInt("earnedGoldForAchievement", earnedGoldForAchievement);
    spendedGoldForAchievement = Prefs::GetInt("spendedGoldForAchievement", spendedGoldForAchievement);
    if (achievementsData) {
        const auto& list = achievementsData->achievements;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // An empty slot is skipped but still uses up its index, just as in WriteAchievements,
            // so the records after it keep their keys.
            if (!list[i]) continue;
            Achievement::AchievementSaveData& info = list[i]->info;
            info.setCompleted(ReadBool(Key(kAchievements, i, "Completed"), info.Completed()));
            info.setValue(Prefs::GetInt(Key(kAchievements, i, "Value"), info.Value()));
            info.setGiveRewardToPlayer(
                ReadBool(Key(kAchievements, i, "GiveRewardToPlayer"), info.GiveRewardToPlayer()));
        }
    }
    journal.Load(static_cast<int>(locationInfos.size()));
    // Runs last because it checks the values just read against the sizes of the lists. A new
    // profile returns earlier and does not pass through here.
    KeepInRange();
}

void PlayerData::KeepInRange() {
    // A damaged or hand-edited store must not leave a profile that cannot play: a level below 0
    // locks the first mission, a gear id outside its list leaves nothing to fish with.
    std::string fixed;
    // Leaves a value inside lo to hi alone; otherwise sets the fallback and adds a note such as
    // "playerLevel 45 -> 30" to the single log line.
    auto into = [&](const std::string& name, int& v, int lo, int hi, int fallback) {
        if (v >= lo && v <= hi) return;
        fixed += (fixed.empty() ? "" : ", ") + name + " " + std::to_string(v) + " -> " + std::to_string(fallback);
        v = fallback;
    };
    auto clamp = [&](const std::string& name, int& v, int lo, int hi) { into(name, v, lo, hi, v < lo ? lo : hi); };
    // Falls back to the starting item instead of the nearest end: a rod id of 99 becomes 0, not
    // 11, the dearest rod. Whether the item is bought is not looked at.
    auto item = [&](const std::string& name, int& v, std::size_t count, int fallback) {
        into(name, v, 0, static_cast<int>(count) - 1, fallback);
    };
    // maxLevel may equal countLevels, one past the last level index, while a selected level must
    // stay below it.
    for (std::size_t i = 0; i < locationInfos.size(); ++i)
        clamp(Key("locationInfos", i, "maxLevel"), locationInfos[i].maxLevel, 0, countLevels);
    clamp("selectedLevelId", selectedLevelId, -1, countLevels - 1);
    // Without locations the upper bound would be -1 and clamp would turn a valid 0 into -1.
    if (!locationInfos.empty())
        clamp("selectLocationId", selectLocationId, 0, static_cast<int>(locationInfos.size()) - 1);
    clamp("playerLevel", playerLevel, 1, playerMaxLevel);
    clamp("playerExp", playerExp, 0, INT32_MAX);
    item("selectedRodId", selectedRodId, rods.size(), kStartRodId);
    item("selectedBobberId", selectedBobberId, bobbers.size(), kStartBobberId);
    item("selectedLineId", selectedLineId, lines.size(), kStartLineId);
    item("selectedHookId", selectedHookId, hooks.size(), kStartHookId);
    int money = gold();
    clamp("money", money, 0, INT32_MAX);
    // setGold writes to disk, so it is called only when the amount was changed. The other
    // corrected values wait in memory for the next SaveData.
    if (money != _gold) setGold(money);
    if (!fixed.empty()) engine::Debug::LogError("profile: stored values out of range, brought back: " + fixed);
}

void PlayerData::LoadDefault() {
    // Writing "money" at once (and to disk) is what marks that a profile exists from now on.
    setGold(0);
    selectedLevelId = 0;
    maxLevel = 0;
    playerLevel = 1;
    playerExp = 0;
    for (Location& l : locationInfos) {
        l.maxLevel = 0;
        l.countOfGreatFishs = 0;
    }
    selectLocationId = 0;
    // Replaces the 0 written above, so development builds start with plenty to spend.
    if (engine::Application::isDevelopmentBuild()) setGold(100000000);
    tutorialShow = false;
    journal.Clear();
    Initialize();
}

// Must use the same keys as LoadData. The money is left out because setGold has already stored it.
// The save to disk comes last so that one write also takes the achievements and the journal.
void PlayerData::SaveData() {
    Prefs::SetInt("selectedLevelId", selectedLevelId);
    Prefs::SetInt("selectedRodId", selectedRodId);
    Prefs::SetInt("selectedBobberId", selectedBobberId);
    Prefs::SetInt("selectedLineId", selectedLineId);
    Prefs::SetInt("selectedHookId", selectedHookId);
    Prefs::SetInt("maxLevel", maxLevel);
    SaveBought(rods, "rodsBought");
    SaveBought(bobbers, "bobbersBought");
    SaveBought(lines, "linesBought");
    SaveBought(hooks, "hooksBought");
    WriteBool("tutorialShow", tutorialShow);
    Prefs::SetInt("selectLocationId", selectLocationId);
    for (std::size_t i = 0; i < locationInfos.size(); ++i) {
        Prefs::SetInt(Key("locationInfos", i, "maxLevel"), locationInfos[i].maxLevel);
        Prefs::SetInt(Key("locationInfos", i, "countOfGreatFishs"), locationInfos[i].countOfGreatFishs);
    }
    Prefs::SetInt("playerLevel", playerLevel);
    Prefs::SetInt("playerExp", playerExp);
    Prefs::SetInt("earnedGoldForAchievement", earnedGoldForAchievement);
    Prefs::SetInt("spendedGoldForAchievement", spendedGoldForAchievement);
    WriteAchievements();
    journal.Write();
    Prefs::Save();
}

void PlayerData::WriteAchievements() {
    if (!achievementsData) return;
    const auto& list = achievementsData->achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        const Achievement::AchievementSaveData& info = list[i]->info;
        WriteBool(Key(kAchievements, i, "Completed"), info.Completed());
        Prefs::SetInt(Key(kAchievements, i, "Value"), info.Value());
        WriteBool(Key(kAchievements, i, "GiveRewardToPlayer"), info.GiveRewardToPlayer());
    }
}

void PlayerData::SetTutorialShownAndSave() {
    tutorialShow = true;
    Prefs::SetInt("tutorialShow", 1);
}

// The level, experience and location progress in memory stay as they are. A SaveData after this
// may write them again, but it does not write "money", so as long as nothing else sets the money
// the next start still takes the LoadDefault path.
void PlayerData::ClearData() {
    Prefs::DeleteAll();
    journal.Clear();
    Initialize();
}

// May run twice on the same object, first from a component that needs the profile early and then
// from Awake; the second run ends at the first check.
void PlayerData::StartFunc() {
    if (instance.get() == this) return;  // already loaded: keep the loaded bought flags
    Initialize();
    // Each reload of the menu scene brings another profile; the first one stays.
    if (StaticInstance::KeepFirstForTheRun(instance, this)) LoadData();
}

void PlayerData::Awake() {
    StartFunc();
}

void PlayerData::OnApplicationQuit() {
    // A copy about to remove itself holds a fresh profile; saving it would overwrite the player's.
    if (instance.get() == this) SaveData();
}

// Rebuilding the lists puts every bought flag back to its catalogue value, so stored flags have to
// be loaded after this. The selected ids are not touched.
void PlayerData::Initialize() {
    SetRods();
    SetBobbers();
    SetReels();
    SetLines();
    SetBaits();
    SetHooks();
}

// The position in this list is the id that gets selected and stored. Add new rods at the end: one
// inserted in the middle would pass the bought flags of those after it to the wrong rods.
void PlayerData::SetRods() {
    // Each rod's line says which fish it adds within reach: the rods' own chance table.
    rods = {
        Rod(0, 0, true, "Fishing Rod", "A light starter rod for ruffe, sabrefish and bream."),
        Rod(1, 600, false, "Forager MKI", "Sabrefish bite best, and the first northern pike come within reach."),
        Rod(2, 950, false, "Fishmonger XL", "A longer cast that makes northern pike a regular catch."),
        Rod(3, 1400, false, "Forager MKII", "Reaches the deeper water where eels feed."),
        Rod(4, 1800, false, "Super Fisherman", "Stiff enough to hook catfish off the bottom."),
        Rod(5, 2150, false, "Sushi Katana", "Quick and sharp: trout and the odd garfish."),
        Rod(6, 2400, false, "Fishbourne GTX", "A heavy lake rod: garfish, sturgeon and gruper."),
        Rod(7, 2600, false, "Poseidon's Hand", "The lake's best: sturgeon and gruper bite most."),
        Rod(8, 3100, false, "Shark XL 370", "A first sea rod, for ling, triggerfish and icefish."),
        Rod(9, 3650, false, "Shark XT520", "Heavy sea gear; now and then a reef shark takes the bait."),
        Rod(10, 4200, false, "Z special fishing rod", "Built for the open sea: reef and carpenter sharks bite often."),
        Rod(11, 4999, false, "\"Custom shop XXL\"", "Hand-made, and nothing in the sea is out of its reach."),
    };
}

// kStartBobberId is 1, so the list needs at least two entries for the fallback in KeepInRange to
// be a valid id.
void PlayerData::SetBobbers() {
    bobbers = {Bobber(0, 0, true), Bobber(0, 800, false), Bobber(0, 1100, false)};
}

// With no stored flags, these are the values each run begins with; the same goes for the baits.
void PlayerData::SetReels() {
    reels = {Reel(0, 0, true), Reel(1, 800, false), Reel(2, 1100, false)};
}

void PlayerData::SetLines() {
    lines = {
        FishingLine(0, 0, true, "Pants rubber", "Stretchy and weak: small fish stay on, big ones snap it."),
        FishingLine(1, 600, false, "Sea-Line", "A proper line that holds small and middle-sized fish for sure."),
        FishingLine(2, 900, false, "Braid Line", "Thin, tough braid: every lake fish stays on."),
        FishingLine(3, 1450, false, "Kevlar Cord", "Next to unbreakable: holds even the biggest fish of the sea."),
    };
}

void PlayerData::SetBaits() {
    baits = {Bait(0, 0, true), Bait(1, 800, false), Bait(2, 1100, false)};
}

// As with rods and lines, the first entry is the one already bought and the one the start id
// points to.
void PlayerData::SetHooks() {
    hooks = {
        Hook(0, 0, true, "Bended nail", "A bent nail: small fish stay on, big ones shake free."),
        Hook(1, 800, false, "Fly-Hook", "A real barbed hook that keeps lake fish on."),
        Hook(2, 1100, false, "Grapling hook", "Three points that grip big fish and hold them."),
        Hook(3, 1400, false, "Catchemall hook", "Once it is in, nothing gets off it."),
    };
}
