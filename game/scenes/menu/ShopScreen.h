// The gear shop window: its tabs and the stage the shop fills.
#pragma once

struct MenuBuild;

void BuildShopScreen(MenuBuild& build);
