// game::art::RewardArt: the daily reward's pictures — a plump five-pointed star, white on
// transparent ground so the Image that shows it tints it. Painted once per program.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace game::art {

class RewardArt {
public:
    static std::shared_ptr<engine::Sprite> Star();
};

}  // namespace game::art
