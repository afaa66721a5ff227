/*
 * Turns the authored JSON list of achievements into checked definitions, and those into live
 * achievement objects. Load reads the file and passes its text to Parse, which resolves location
 * names to indexes and refuses the whole file on one bad entry. The stored definitions change only
 * after a full pass, so a failed load keeps the earlier ones. Create builds a set from them and
 * needs a successful Load first, or the set comes out empty. Listening and unlistening are handed
 * on to the entries, which find their own event sources.
 */
#include "game/achievements/AchievementsData.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/achievements/AllFishKindsAchievement.h"
#include "game/achievements/AllFishKindsAtLocationAchievement.h"
#include "game/achievements/AllLocationsOpenedAchievement.h"
#include "game/achievements/BabyNowAdultAchievement.h"
#include "game/achievements/CountOfCatchedFishesAchievement.h"
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"
#include "game/achievements/CountOfEarnedMoneyAchievement.h"
#include "game/achievements/CountOfSpendedMoneyAchievement.h"
#include "game/achievements/FishingCountAchievement.h"
#include "game/achievements/FishingCountAtLocationAchievement.h"
#include "game/achievements/PlayerLevelAchievement.h"
#include "game/achievements/WinCountAchievement.h"
#include "game/art/MedalArt.h"
#include "game/core/JsonCheck.h"
#include "game/core/LocationsData.h"

using json = JsonCheck::json;

namespace {

// Every entry needs all five: ParseOne reads each one below. A name added here but not read there
// would be accepted and silently ignored.
constexpr const char* kCommonFields[] = {"kind", "text", "reward", "target", "medal"};

// The one field a kind has beyond the common ones ("" for none).
const char* OwnField(const std::string& kind) {
    // The strings must match the kind list in ParseOne exactly. A kind left out here has its extra
    // field refused as unknown.
    if (kind == "BabyNowAdultAchievement") return "rodId";
    if (kind == "CountOfCatchedRareFishesAtLocationAchievement" || kind == "FishingCountAtLocationAchievement" ||
        kind == "AllFishKindsAtLocationAchievement")
        return "location";
    if (kind == "CountOfEarnedMoneyAchievement" || kind == "CountOfSpendedMoneyAchievement") return "moneyCount";
    if (kind == "PlayerLevelAchievement") return "targetLevel";
    return "";
}

// Reads the kind first, because it decides which other fields are allowed, then refuses stray
// fields, then reads the common fields and the kind's own one. On failure d may be partly filled,
// so the caller must drop it.
bool ParseOne(JsonCheck& c, const json& a, const std::string& path, const std::vector<std::string>& locations,
              AchievementsData::Definition& d) {
    if (!a.is_object()) return c.Fail(path, "must be an object");
    int kind = 0;
    if (!c.OneOf(a, path, "kind",
                 {"AllLocationsOpenedAchievement", "BabyNowAdultAchievement", "CountOfCatchedFishesAchievement",
                  "CountOfCatchedRareFishesAtLocationAchievement", "CountOfEarnedMoneyAchievement",
                  "CountOfSpendedMoneyAchievement", "FishingCountAchievement", "FishingCountAtLocationAchievement",
                  "PlayerLevelAchievement", "WinCountAchievement", "AllFishKindsAtLocationAchievement",
                  "AllFishKindsAchievement"},
                 kind))
        return false;
    // The check yields a position in the list above, which is used as an index here, so that list
    // and kKinds must keep the same order.
    d.kind = AchievementsData::kKinds[kind];
    const std::string own = OwnField(d.kind);
    // Only the fields this kind reads: a location on a kind that ignores it would mislead its author.
    for (auto it = a.begin(); it != a.end(); ++it) {
        const bool common =
            std::find(std::begin(kCommonFields), std::end(kCommonFields), it.key()) != std::end(kCommonFields);
        // For example, "location" passes on a FishingCountAtLocationAchievement but fails on a
        // FishingCountAchievement, with the message pointing at that field.
        if (!common && it.key() != own)
            return c.Fail(JsonCheck::Join(path, it.key()),
                          own.empty()
                              ? "unknown field; a " + d.kind + " has kind, text, reward, target and medal"
                              : "unknown field; a " + d.kind + " has kind, text, reward, target, medal and " + own);
    }
    int medal = 0;
    if (!c.Text(a, path, "text", d.text) || !c.Int(a, path, "reward", 0, JsonCheck::kNoLimit, d.reward) ||
        !c.Int(a, path, "target", 1, JsonCheck::kNoLimit, d.target) ||
        !c.OneOf(a, path, "medal", {"bronze", "silver", "gold"}, medal))
        return false;
    // Indexed like the kind: bronze, silver and gold must stand in the same order in kMedals.
    d.medal = AchievementsData::kMedals[medal];
    // Rod 0 lies below the lower bound, and the upper bound is the last index of a list counted
    // from 0.
    if (own == "rodId") return c.Int(a, path, "rodId", 1, AchievementsData::kRodCount - 1, d.rodId);
    if (own == "targetLevel") return c.Int(a, path, "targetLevel", 2, LocationsData::kTopPlayerLevel, d.targetLevel);
    if (own == "moneyCount") {
        int money = 0;
        if (!c.Int(a, path, "moneyCount", 1, JsonCheck::kNoLimit, money)) return false;
        // The file gives a whole number; the definition holds it as a float, and Make turns it
        // back into an int for the spending kind.
        d.moneyCount = static_cast<float>(money);
        return true;
    }
    if (own == "location") {
        std::string name;
        if (!c.Text(a, path, "location", name)) return false;
        const auto it = std::find(locations.begin(), locations.end(), name);
        if (it == locations.end()) {
            std::string known;
            for (const std::string& l : locations) known += (known.empty() ? "" : ", ") + l;
            return c.Fail(JsonCheck::Join(path, "location"),
                          "\"" + name + "\" is not in locations.json (" + known + ")");
        }
        // The file names the location but the achievement keeps its position: with locations A, B,
        // C, the name "B" gives 1. The caller's list must therefore be in the order the game
        // numbers its locations.
        d.locationId = static_cast<int>(it - locations.begin());
    }
    return true;
}

// Stops at the first bad entry, when out may already hold the good ones before it. Parse passes a
// local list for that reason.
bool ParseSet(JsonCheck& c, const json& doc, const std::vector<std::string>& locations,
              std::vector<AchievementsData::Definition>& out) {
    if (!doc.is_object()) return c.Fail("", "must be an object with an \"achievements\" list");
    if (!c.OnlyFields(doc, "", {"achievements"})) return false;
    const json* list = c.List(doc, "", "achievements", "must be a list of at least one achievement");
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        AchievementsData::Definition d;
        if (!ParseOne(c, (*list)[i], JsonCheck::At("achievements", i), locations, d)) return false;
        out.push_back(std::move(d));
    }
    return true;
}

// Bronze is 0, silver 1 and gold 2; any other text also counts as bronze.
int MedalTier(const std::string& medal) {
    return medal == "gold" ? 2 : medal == "silver" ? 1 : 0;
}

// The emblem stamped on the medals of each kind of achievement.
game::art::MedalArt::Emblem EmblemOf(const std::string& kind) {
    using E = game::art::MedalArt::Emblem;
    // Built once, on the first call. Three kinds share the fish emblem, so at the same tier their
    // medals are the same request.
    static const std::map<std::string, E> emblems{
        {"AllLocationsOpenedAchievement", E::Map},
        {"BabyNowAdultAchievement", E::Rod},
        {"CountOfCatchedFishesAchievement", E::Fish},
        {"CountOfCatchedRareFishesAtLocationAchievement", E::RareFish},
        {"CountOfEarnedMoneyAchievement", E::Coins},
        {"CountOfSpendedMoneyAchievement", E::Bag},
        {"FishingCountAchievement", E::Boat},
        {"FishingCountAtLocationAchievement", E::Pin},
        {"PlayerLevelAchievement", E::Star},
        {"WinCountAchievement", E::Cup},
        {"AllFishKindsAtLocationAchievement", E::Fish},
        {"AllFishKindsAchievement", E::Fish},
    };
    const auto it = emblems.find(kind);
    return it != emblems.end() ? it->second : E::Fish;
}

}  // namespace

// Each kind looks its source up in the current scene and subscribes nothing when it is absent, so
// this has to run again for each new scene.
void AchievementsData::ListenAchievementChanges() {
    for (const auto& a : achievements)
        if (a) a->Listen();
}

void AchievementsData::UnlistenAchievementChanges() {
    for (const auto& a : achievements)
        if (a) a->Unlisten();
}

void AchievementsData::ResetAchievements() {
    ClearInfo();
}

void AchievementsData::ClearInfo() {
    for (const auto& a : achievements) {
        if (!a) continue;
        a->info.completed = false;
        a->info.value = 0;
    }
}

// The result of ParseSet is not tested because the checker records the failure and Report answers
// for both steps. out is replaced only on success, and whatever it held before is dropped.
bool AchievementsData::Parse(const std::string& text, const std::string& source,
                             const std::vector<std::string>& locations, std::vector<Definition>& out,
                             std::string& error) {
    JsonCheck c(source);
    json doc;
    std::vector<Definition> parsed;
    if (c.Parse(text, doc)) ParseSet(c, doc, locations, parsed);
    if (!c.Report(error)) return false;
    out = std::move(parsed);
    return true;
}

// A read failure skips parsing, with error filled by the reader. Both the definitions and the
// loaded flag are set last, so neither changes on a bad file.
bool AchievementsData::Load(const std::string& path, const std::vector<std::string>& locations, std::string& error) {
    std::string text;
    std::vector<Definition> parsed;
    if (!JsonCheck::ReadFile(path, text, error) || !Parse(text, path, locations, parsed, error)) return false;
    definitions_ = std::move(parsed);
    loaded_ = true;
    return true;
}

// Kinds with a field of their own go through a typed pointer, since the base class lacks that
// field. A new kind needs a branch here as well as an entry in kKinds, the list in ParseOne and
// EmblemOf, plus OwnField if it has an extra field.
std::shared_ptr<Achievement> AchievementsData::Make(const Definition& d) {
    std::shared_ptr<Achievement> a;
    if (d.kind == "AllLocationsOpenedAchievement") {
        a = std::make_shared<AllLocationsOpenedAchievement>();
    } else if (d.kind == "BabyNowAdultAchievement") {
        auto k = std::make_shared<BabyNowAdultAchievement>();
        k->rodId = d.rodId;
        a = k;
    } else if (d.kind == "CountOfCatchedFishesAchievement") {
        a = std::make_shared<CountOfCatchedFishesAchievement>();
    } else if (d.kind == "CountOfCatchedRareFishesAtLocationAchievement") {
        auto k = std::make_shared<CountOfCatchedRareFishesAtLocationAchievement>();
        k->locationId = d.locationId;
        a = k;
    } else if (d.kind == "CountOfEarnedMoneyAchievement") {
        auto k = std::make_shared<CountOfEarnedMoneyAchievement>();
        k->moneyCount = d.moneyCount;
        a = k;
    } else if (d.kind == "CountOfSpendedMoneyAchievement") {
        auto k = std::make_shared<CountOfSpendedMoneyAchievement>();
        k->moneyCount = static_cast<int>(d.moneyCount);
        a = k;
    } else if (d.kind == "FishingCountAchievement") {
        a = std::make_shared<FishingCountAchievement>();
    } else if (d.kind == "FishingCountAtLocationAchievement") {
        auto k = std::make_shared<FishingCountAtLocationAchievement>();
        k->locationId = d.locationId;
        a = k;
    } else if (d.kind == "PlayerLevelAchievement") {
        auto k = std::make_shared<PlayerLevelAchievement>();
        k->targetLevel = d.targetLevel;
        a = k;
    } else if (d.kind == "WinCountAchievement") {
        a = std::make_shared<WinCountAchievement>();
    } else if (d.kind == "AllFishKindsAtLocationAchievement") {
        auto k = std::make_shared<AllFishKindsAtLocationAchievement>();
        k->locationId = d.locationId;
        a = k;
    } else if (d.kind == "AllFishKindsAchievement") {
        a = std::make_shared<AllFishKindsAchievement>();
    } else {
        // Create skips a null result instead of storing it.
        return nullptr;
    }
    // The shared fields are set for every kind here. Progress is left at its defaults, so a new
    // achievement starts uncompleted with a count of 0.
    a->localizationKeyName = d.text;
    a->rewardMoney = d.reward;
    a->setRequireActionCount(d.target);
    a->sprite = game::art::MedalArt::Medal(EmblemOf(d.kind), MedalTier(d.medal));
    return a;
}

void AchievementsData::PrepareMedals() {
    // Every medal the set shows, painted together on several threads rather than one by one.
    std::vector<std::pair<game::art::MedalArt::Emblem, int>> medals;
    // Uses the same emblem and tier mapping as Make, so the medals prepared are the ones Make asks
    // for. Repeats are passed on as they are: two bronze fish entries give the same pair twice.
    for (const Definition& d : definitions_) medals.emplace_back(EmblemOf(d.kind), MedalTier(d.medal));
    game::art::MedalArt::Prepare(medals);
}

// Every call returns new objects in the order of the file. The profile stores progress by
// position, so inserting or reordering entries in the file would attach saved progress to
// different achievements.
std::shared_ptr<AchievementsData> AchievementsData::Create() {
    PrepareMedals();
    auto set = std::make_shared<AchievementsData>();
    for (const Definition& d : definitions_)
        if (auto a = Make(d)) set->achievements.push_back(std::move(a));
    return set;
}

// Sets already created keep working, because Make copied the values out of the definitions; a
// later Create gives an empty set until the next Load.
void AchievementsData::Clear() {
    definitions_.clear();
    loaded_ = false;
}
