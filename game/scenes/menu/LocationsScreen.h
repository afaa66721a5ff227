// The location screen: a tile per location of the catalogue, each open or locked for the mode
// chosen on the main screen, and the window explaining a free-fishing lock. Its header is built
// before the mission list, its tiles after (the tiles name the mission list's place).
#pragma once

struct MenuBuild;

void BuildLocationsScreen(MenuBuild& build);
void BuildLocationTiles(MenuBuild& build);
// The rare-fish window, over the tiles and the top bar.
void BuildRareFishPoppup(MenuBuild& build);
