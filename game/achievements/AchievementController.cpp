/*
 * Connects the profile's achievement set to the running scene. Start keeps the profile's set,
 * switches its counting on and subscribes to each entry's Completed event; a completion then comes
 * back through the handler, which turns it into a translated popup message. OnDisable takes both
 * off the same kept set.
 */
#include "game/achievements/AchievementController.h"

#include "game/core/Lang.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/ui/MenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"

void AchievementController::Start() {
    PlayerData* profile = PlayerData::instance.get();
    achievementsData = profile ? profile->achievementsData : nullptr;
    if (!achievementsData) return;
    achievementsData->ListenAchievementChanges();
    for (const auto& a : achievementsData->achievements)
        if (a) a->Completed.Add(this, &AchievementController::AchievementController_Completed);
}

void AchievementController::OnDisable() {
    // Start leaves the pointer null when there is no profile, so nothing was subscribed then.
    if (!achievementsData) return;
    achievementsData->UnlistenAchievementChanges();
    for (const auto& a : achievementsData->achievements)
        if (a) a->Completed.Remove(this, &AchievementController::AchievementController_Completed);
}

void AchievementController::AchievementController_Completed(Achievement* achievement) {
    if (achievement) ShowAchievement(achievement->sprite, achievement->localizationKeyName);
}

void AchievementController::ShowAchievement(const std::shared_ptr<engine::Sprite>&, const std::string& name) {
    const std::string text = Lang::Get("achievement.completed", {Lang::Key("achievement", name)});
    PoppupController* window = nullptr;
    if (MenuController* menu = MenuController::instance.get())
        window = menu->poppupController.get();
    else if (GameController* game = GameController::insctance.get())
        window = game->poppupController.get();
    // With neither controller in the scene, or no popup in its window, the message is simply
    // dropped.
    if (window && window->poppup) window->poppup->Show(text);
}
