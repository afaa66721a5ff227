// The reward wheel's window, waiting for the wheel.
#pragma once

struct MenuBuild;

void BuildRewardWheelScreen(MenuBuild& build);
