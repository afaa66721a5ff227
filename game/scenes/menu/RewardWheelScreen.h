// The reward wheel: its window with the wheel, the spin button and the result pop-ups, its
// controller, and the button on the menu's first screen that opens it.
#pragma once

struct MenuBuild;

void BuildRewardWheelScreen(MenuBuild& build);
