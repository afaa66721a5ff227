// The mission list over the location screen: one button per tournament level of the chosen
// location.
#pragma once

struct MenuBuild;

void BuildMissionsScreen(MenuBuild& build);
