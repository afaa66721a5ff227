// HallOfFameMenu: the hall of fame panel of the menu — the player's level, the experience towards
// the next level as a line and a slider, and the achievements list it opens and closes with
// itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class GUIAchievementsMenu;

class HallOfFameMenu : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Slider> expSlider;  // 0..1 towards the next level
    engine::Ref<GUIAchievementsMenu> achievementMenu;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInit = false;  // the achievements list has been set up
};
