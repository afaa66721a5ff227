/*
 * Draws the index of the prize a spin stops on, by weight or evenly, and looks up what an index
 * pays.
 */
#include "game/rewards/SpinWheelSetup.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Velk::Plugins::RewardSpin {

int SpinWheelSetup::GetRandItem() const {
    const int n = static_cast<int>(rewardsList.size());
    if (!useChances) return engine::Random::Range(0, n);
    const int total = GetTotalChanceSum();
    // Weights 10, 0 and 30 total 40, so r runs from 0 to 39: 0 to 9 gives prize 0, 10 to 39 gives
    // prize 2, and the weight of 0 cannot match.
    const int r = total > 0 ? engine::Random::Range(0, total) : 0;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const int c = rewardsList[i].chance;
        if (sum <= r && r < sum + c) return i;
        sum += c;
    }
    return 0;
}

int SpinWheelSetup::GetReward(int id) const {
    if (rewardsList.empty()) return 0;
    return rewardsList[std::clamp(id, 0, static_cast<int>(rewardsList.size()) - 1)].count;
}

int SpinWheelSetup::GetTotalChanceSum() const {
    int sum = 0;
    for (const RewardItem& item : rewardsList) sum += item.chance;
    return sum;
}

}  // namespace Velk::Plugins::RewardSpin
