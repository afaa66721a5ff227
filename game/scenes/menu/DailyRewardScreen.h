// The daily reward in the menu: the script that offers it a second after the menu starts, its
// window (seven days of stars, the congratulation line, the amount, COLLECT) and, in development
// builds, the debug panel that moves the script's day, with a live read-out of every stored value.
#pragma once

struct MenuBuild;

void BuildDailyRewardScreen(MenuBuild& build);
