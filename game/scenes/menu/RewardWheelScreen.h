// The reward wheel: its window with the wheel, the spin button and the result pop-ups, its
// controller, and the button on the menu's first screen that opens it.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

struct MenuBuild;

void BuildRewardWheelScreen(MenuBuild& build);

// The wheel's painted face for the loaded wheel data (painted once, then shared).
std::shared_ptr<engine::Sprite> RewardWheelFace();
