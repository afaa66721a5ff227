// RewardItem: one prize of the reward wheel, an amount of money and its weight in the draw.
#pragma once

namespace Velk::Plugins::RewardSpin {

struct RewardItem {
    int count = 0;   // money paid; 0 is the empty slot
    int chance = 0;  // relative weight when the setup uses chances
};

}  // namespace Velk::Plugins::RewardSpin
