// The menu's first screen: the title, the two modes, and the ways to the gear shop and the hall
// of fame (bound by those screens).
#pragma once

struct MenuBuild;

void BuildMainScreen(MenuBuild& build);
