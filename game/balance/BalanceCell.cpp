#include "game/balance/BalanceCell.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "game/autoplay/LadderShopping.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/tournament/TournamentRules.h"

namespace {

// What one won tournament is worth in experience for the cell's level: the win, and the fish
// landed on the way (about eight at three each, what the built-in player lands in three minutes).
// The report measures the real figure; this only has to open the cell's location.
constexpr int kExpPerWin = 30 + 8 * 3;
constexpr int kExpStart = 300, kExpStep = 150, kTopLevel = 30;

const PlayerData& Shop() {
    static const PlayerData pd;
    return pd;
}

}  // namespace

const char* BalanceCell::GearName(Gear g) {
    switch (g) {
        case Gear::Start:
            return "start";
        case Gear::Ladder:
            return "ladder";
    }
    return "?";
}

BalanceCell BalanceCell::Make(int atLocation, int atMission, Gear withGear, float withSkill) {
    BalanceCell c;
    c.location = atLocation;
    c.mission = atMission;
    c.gear = withGear;
    c.skill = withSkill;
    c.Prepare();
    return c;
}

std::vector<BalanceCell> BalanceCell::All(int locations) {
    std::vector<BalanceCell> out;
    auto add = [&out](int l, int m, Gear g) {
        for (float s : {0.3f, 0.6f, 0.9f}) out.push_back(Make(l, m, g, s));
    };
    for (int l = 0; l < locations; ++l)
        for (int mission : {1, 5, 10, 15, 20}) {
            // The Lake's ladder starts with the starting gear; a later location is tried with it too.
            if (mission == 1 && l > 0) add(l, mission, Gear::Start);
            add(l, mission, Gear::Ladder);
        }
    return out;
}

BalanceCell::Kit BalanceCell::LadderGear(int location, int mission) {
    using Kind = LadderShopping::Kind;
    const std::vector<Location> ladder = LocationsData::locations();
    const PlayerData& shop = Shop();
    Kit k;
    for (int l = 0; l <= location && l < static_cast<int>(ladder.size()); ++l) {
        const std::vector<int> fish = LadderShopping::FishOf(l);
        if (fish.empty()) continue;
        const int wins = l < location ? LocationsData::kLevelsPerLocation : mission - 1;
        for (int level = 0; level <= wins; ++level) {
            // The upgrades the money covers, the cheapest first, on arrival and after each win.
            for (;;) {
                int bestCost = -1, item = 0;
                int* owned = nullptr;
                auto offer = [&](const auto& list, Kind kind, int& have) {
                    for (int i = have + 1; i < static_cast<int>(list.size()); ++i)
                        if (LadderShopping::Better(kind, have, i, l, k.rod)) {
                            if (list[i].cost <= k.money && (bestCost < 0 || list[i].cost < bestCost))
                                bestCost = list[i].cost, item = i, owned = &have;
                            return;  // the first step up is the cheapest
                        }
                };
                offer(shop.rods, Kind::Rod, k.rod);
                offer(shop.lines, Kind::Line, k.line);
                offer(shop.hooks, Kind::Hook, k.hook);
                if (!owned) break;
                k.money -= bestCost;
                *owned = item;
            }
            if (level == wins) break;
            const int prize = TournamentRules::WinReward(ladder[l], level);
            k.earned += prize;
            k.money += prize;
        }
    }
    return k;
}

void BalanceCell::Prepare() {
    const std::vector<Location> ladder = LocationsData::locations();
    const Kit kit = LadderGear(location, mission);
    ladderMoney = kit.earned;
    moneyLeft = kit.money;
    rod = line = hook = 0;
    if (gear == Gear::Ladder) rod = kit.rod, line = kit.line, hook = kit.hook;

    // The level that experience earns, one level-up at a time as the profile counts it; at least
    // the one the location asks for, or the cell could not be played at all (the report says how
    // many games beyond the ladder's wins that level costs).
    int won = 0;
    for (int l = 0; l <= location && l < static_cast<int>(ladder.size()); ++l)
        won += l < location ? LocationsData::kLevelsPerLocation : mission - 1;
    int level = 1, exp = kExpPerWin * won;
    while (level < kTopLevel && exp > kExpStart + kExpStep * (level - 1)) {
        exp -= kExpStart + kExpStep * (level - 1);
        ++level;
    }
    if (location < static_cast<int>(ladder.size()) && level < ladder[location].neededPlayerLevel) {
        level = ladder[location].neededPlayerLevel;
        exp = 0;
    }
    playerLevel = level;
    playerExp = exp;
}

void BalanceCell::WriteProfile() const {
    using engine::Prefs;
    const int locations = static_cast<int>(LocationsData::entries().size());
    // No money: the built-in player's shopping cannot change the cell's gear.
    Prefs::SetInt("money", 0);
    Prefs::SetInt("playerLevel", playerLevel);
    Prefs::SetInt("playerExp", playerExp);
    Prefs::SetInt("tutorialShow", 1);
    for (int l = 0; l < locations; ++l) {
        const int maxLevel = l < location ? LocationsData::kLevelsPerLocation : l == location ? mission - 1 : 0;
        Prefs::SetInt("locationInfos" + std::to_string(l) + "maxLevel", maxLevel);
    }
    Prefs::SetInt("selectLocationId", location);
    Prefs::SetInt("rodsBought" + std::to_string(rod), 1);
    Prefs::SetInt("linesBought" + std::to_string(line), 1);
    Prefs::SetInt("hooksBought" + std::to_string(hook), 1);
    Prefs::SetInt("selectedRodId", rod);
    Prefs::SetInt("selectedLineId", line);
    Prefs::SetInt("selectedHookId", hook);
}

int BalanceCell::wins() const {
    return static_cast<int>(std::count_if(games.begin(), games.end(), [](const Game& g) { return g.place == 1; }));
}

int BalanceCell::stalled() const {
    return static_cast<int>(std::count_if(games.begin(), games.end(), [](const Game& g) { return g.place == 0; }));
}

double BalanceCell::winRate() const {
    return games.empty() ? 0.0 : static_cast<double>(wins()) / static_cast<double>(games.size());
}

BalanceCell::Range BalanceCell::winInterval() const {
    const double n = static_cast<double>(games.size());
    if (n <= 0.0) return {};
    // Wilson's score interval: honest at 0 and 1 wins in 40, where the plain one collapses.
    constexpr double z = 1.6448536;
    const double p = winRate(), z2 = z * z;
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double BalanceCell::meanPlace() const {
    int n = 0, sum = 0;
    for (const Game& g : games)
        if (g.place > 0) ++n, sum += g.place;
    return n ? static_cast<double>(sum) / n : 0.0;
}

double BalanceCell::fishPerGame() const {
    int n = 0, fish = 0;
    for (const Game& g : games)
        if (g.place > 0) ++n, fish += g.landed;
    return n ? static_cast<double>(fish) / n : 0.0;
}

double BalanceCell::lostToTension() const {
    return LostShare({this});
}

double BalanceCell::sentBackPerFish() const {
    int fights = 0, back = 0;
    for (const Game& g : games) fights += g.fights, back += g.sentBack;
    return fights ? static_cast<double>(back) / fights : 0.0;
}

double BalanceCell::LostShare(const std::vector<const BalanceCell*>& cells) {
    int fights = 0, lost = 0;
    for (const BalanceCell* c : cells)
        for (const Game& g : c->games) fights += g.fights, lost += g.escaped;
    return fights ? static_cast<double>(lost) / fights : 0.0;
}

bool BalanceCell::hasBand() const {
    return gear == Gear::Ladder || (location > 0 && skill > 0.55f && skill < 0.65f);
}

BalanceCell::Range BalanceCell::band() const {
    // The starting gear is not meant to win a later location.
    if (gear == Gear::Start) return {0.0, 0.10};
    const int s = skill < 0.45f ? 0 : skill < 0.75f ? 1 : 2;
    static const Range kBands[5][3] = {
        {{0.50, 1}, {0.80, 1}, {0.90, 1}},        // mission 1
        {{0.25, 0.70}, {0.65, 1}, {0.85, 1}},     // 5
        {{0.05, 0.40}, {0.40, 0.80}, {0.70, 1}},  // 10
        {{0, 0.25}, {0.20, 0.60}, {0.50, 0.90}},  // 15
        {{0, 0.10}, {0.10, 0.40}, {0.35, 0.75}},  // 20
    };
    const int row = mission <= 1 ? 0 : mission <= 5 ? 1 : mission <= 10 ? 2 : mission <= 15 ? 3 : 4;
    return kBands[row][s];
}

bool BalanceCell::inBand() const {
    if (!hasBand()) return true;
    const Range b = band(), w = winInterval();
    return w.high >= b.low && w.low <= b.high;
}
