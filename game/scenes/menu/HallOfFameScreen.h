// The hall of fame window: level, experience, money, and room for the achievements list.
#pragma once

struct MenuBuild;

void BuildHallOfFameScreen(MenuBuild& build);
