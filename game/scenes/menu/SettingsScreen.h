// The settings window: volume, sound on or off, full screen.
#pragma once

namespace engine {
class GameObject;
}
class SettingsPanel;
struct MenuBuild;

void BuildSettingsScreen(MenuBuild& build);
// The settings window alone, hidden, on `canvas` (the menu's, or the game's pause menu): its
// SettingsPanel opens and closes it.
SettingsPanel* BuildSettingsWindow(engine::GameObject* canvas);
