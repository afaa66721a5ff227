// The bar over the menu's screens: the player's level and experience, the money with its earn
// button, and the settings button (bound by the settings window).
#pragma once

struct MenuBuild;

void BuildTopBar(MenuBuild& build);
