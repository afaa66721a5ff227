// The settings window: volume, sound on or off, full screen.
#pragma once

struct MenuBuild;

void BuildSettingsScreen(MenuBuild& build);
