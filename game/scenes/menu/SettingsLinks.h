// The settings window's links, in a row under its card: the privacy policy, the two share pages,
// the publisher's other games and the game's own store page to rate it.
#pragma once

struct MenuBuild;

void BuildSettingsLinks(MenuBuild& build);
