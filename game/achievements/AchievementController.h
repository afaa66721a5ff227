// AchievementController: switches the achievements' listening on for its scene when it starts and
// off when it is disabled, and announces each completion through the scene's message window. In
// the game scene it must start before the fishing controller raises OnStartGame at its own start,
// or the games-played kinds miss that game: add it to the scene first.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/achievements/AchievementsData.h"

class AchievementController : public engine::Component {
public:
    // The profile's set, taken when the controller starts.
    std::shared_ptr<AchievementsData> achievementsData;

    void AchievementController_Completed(Achievement* achievement);
    // The completion message, through the menu's window, else the fishing controller's, else none.
    // The picture is not shown.
    void ShowAchievement(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name);

    void Start() override;
    void OnDisable() override;
};
