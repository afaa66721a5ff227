/*
 * Finds the events that achievements count, on the object that raises each: the fishing
 * controller, the profile or the menu's location screen. The current instance is looked up at
 * every call, and the result is null when it is absent, so callers must check it. The pointer
 * leads into that object and must not be used after it is gone.
 */
#include "game/achievements/AchievementSources.h"

#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/MenuController.h"

namespace {

GameController* Game() {
    return GameController::insctance.get();
}
PlayerData* Profile() {
    return PlayerData::instance.get();
}

}  // namespace

engine::Event<>* AchievementSources::StartGame() {
    return Game() ? &Game()->OnStartGame : nullptr;
}
engine::Event<>* AchievementSources::FishCatched() {
    return Game() ? &Game()->OnFishCatched : nullptr;
}
engine::Event<>* AchievementSources::RareFishCatched() {
    return Game() ? &Game()->OnRareFishCatched : nullptr;
}
engine::Event<>* AchievementSources::WinGame() {
    return Game() ? &Game()->OnWinGame : nullptr;
}
engine::Event<>* AchievementSources::AddMoney() {
    return Profile() ? &Profile()->OnAddMoney : nullptr;
}
engine::Event<>* AchievementSources::AddLevel() {
    return Profile() ? &Profile()->OnAddLevel : nullptr;
}
// Goes through the menu to its location screen; null if either is missing.
engine::Event<>* AchievementSources::AllLocationsOpen() {
    MenuController* menu = MenuController::instance.get();
    LocationMenu* screen = menu ? menu->locationMenu.get() : nullptr;
    return screen ? &screen->OnAllLocationsOpen : nullptr;
}
