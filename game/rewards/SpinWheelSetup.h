// SpinWheelSetup: the authored make-up of the reward wheel (prizes in wheel order, whether their
// weights count, how fast and how long it turns) and the draw of the prize a spin stops on.
#pragma once

#include <vector>

#include "game/rewards/RewardItem.h"

namespace Velk::Plugins::RewardSpin {

class SpinWheelSetup {
public:
    std::vector<RewardItem> rewardsList;  // prize i sits at i × anglePerItem degrees on the wheel
    bool useChances = true;               // false: every prize equally likely
    int speed = 1;                        // full turns per unit of the spin's duration factor
    int spinDurationMin = 1;              // smallest duration factor (inclusive)
    int spinDurationMax = 2;              // upper bound of the duration factor (exclusive)

    // The prize the next spin stops on, drawn from the game's one random sequence. 0 when the
    // list is empty or no weight matches.
    int GetRandItem() const;
    // The amount of prize `id`, the index held to the list (0 for an empty list).
    int GetReward(int id) const;
    int GetTotalChanceSum() const;
};

}  // namespace Velk::Plugins::RewardSpin
