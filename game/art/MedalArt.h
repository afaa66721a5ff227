// game::art::MedalArt: the achievements' pictures — a round medal in bronze, silver or gold on a
// short ribbon, with the emblem of what the achievement counts in its middle. Painted once per
// program and kind (cached; the sprites are shared, do not edit them).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace game::art {

class MedalArt {
public:
    enum class Emblem { Fish, RareFish, Cup, Coins, Bag, Boat, Pin, Star, Map, Rod };

    static constexpr int kSize = 128;  // pixels a side

    // tier: 0 bronze, 1 silver, 2 gold (others are clamped).
    static std::shared_ptr<engine::Sprite> Medal(Emblem emblem, int tier);
    // Paints the medals not painted yet, several at once; Medal then returns them at once.
    static void Prepare(const std::vector<std::pair<Emblem, int>>& medals);
};

}  // namespace game::art
