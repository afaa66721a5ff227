#include "game/balance/BalanceCell.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/tournament/TournamentRules.h"

namespace {

// What one won tournament is worth in experience: the win, and the fish landed on the way (about
// eight at three each, what the built-in player lands in three minutes).
constexpr int kExpPerWin = 30 + 8 * 3;
constexpr int kExpStart = 300, kExpStep = 150, kTopLevel = 30;

}  // namespace

const char* BalanceCell::GearName(Gear g) {
    switch (g) {
        case Gear::Start:
            return "start";
        case Gear::Ladder:
            return "ladder";
        case Gear::Best:
            return "best";
    }
    return "?";
}

std::vector<BalanceCell> BalanceCell::All(int locations) {
    std::vector<BalanceCell> out;
    for (int l = 0; l < locations; ++l)
        for (int mission : {1, 5, 10, 15, 20})
            for (Gear g : {Gear::Start, Gear::Ladder, Gear::Best})
                for (float skill : {0.3f, 0.6f, 0.9f}) {
                    BalanceCell c;
                    c.location = l;
                    c.mission = mission;
                    c.gear = g;
                    c.skill = skill;
                    c.Prepare();
                    out.push_back(c);
                }
    return out;
}

void BalanceCell::Prepare() {
    const std::vector<Location> ladder = LocationsData::locations();
    // Every tournament before this one won: the earlier locations' twenty, then this one's first.
    int won = 0;
    ladderMoney = 0;
    for (int l = 0; l <= location && l < static_cast<int>(ladder.size()); ++l) {
        const int levels = l < location ? LocationsData::kLevelsPerLocation : mission - 1;
        for (int level = 0; level < levels; ++level) ladderMoney += TournamentRules::WinReward(ladder[l], level);
        won += levels;
    }
    // The level that experience earns, one level-up at a time as the profile counts it; never below
    // what the location asks for, since a player who reached it had that level.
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

    // The gear: what a new profile has, the best the ladder's money buys (a rod first, the part that
    // decides which fish bite at all, then a line, then a hook, each the dearest affordable), or the
    // shop's best.
    PlayerData catalogue;
    rod = line = hook = 0;
    if (gear == Gear::Best) {
        rod = static_cast<int>(catalogue.rods.size()) - 1;
        line = static_cast<int>(catalogue.lines.size()) - 1;
        hook = static_cast<int>(catalogue.hooks.size()) - 1;
    } else if (gear == Gear::Ladder) {
        int money = ladderMoney;
        auto buy = [&money](const auto& list, int& chosen) {
            for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
                if (list[i].cost <= money) {
                    money -= list[i].cost;
                    chosen = i;
                    return;
                }
        };
        buy(catalogue.rods, rod);
        buy(catalogue.lines, line);
        buy(catalogue.hooks, hook);
    }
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
    return static_cast<int>(std::count(places.begin(), places.end(), 1));
}

double BalanceCell::winRate() const {
    return places.empty() ? 0.0 : static_cast<double>(wins()) / static_cast<double>(places.size());
}

double BalanceCell::meanPlace() const {
    int n = 0, sum = 0;
    for (int p : places)
        if (p > 0) ++n, sum += p;
    return n ? static_cast<double>(sum) / n : 0.0;
}
