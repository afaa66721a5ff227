/*
 * Refreshes the player's figures from the profile each time the panel is enabled, then opens the
 * achievements list, which closes again when the panel is disabled. The list calls are compiled in
 * only when its header is found.
 */
#include "game/ui/HallOfFameMenu.h"

#include <string>

#include "game/core/PlayerData.h"
#include "game/ui/MenuController.h"

#if __has_include("game/achievements/GUIAchievementsMenu.h")
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/ui/LangLabel.h"
#define TL_HALL_HAS_ACHIEVEMENTS 1
#endif

void HallOfFameMenu::OnEnable() {
    if (MenuController* menu = MenuController::instance.get()) menu->UpdateMoneyText();
#ifdef TL_HALL_HAS_ACHIEVEMENTS
    // Set-up has to come before the Open call below; isInit outlives a disable, so reopening the
    // panel skips it.
    if (achievementMenu && !isInit) {
        achievementMenu->Init();
        isInit = true;
    }
#endif
    if (PlayerData* p = PlayerData::instance.get()) {
        const int level = p->GetPlayerLevel();
        LangLabel::Set(levelText.get(), "player.level", {Lang::Num("level", level)});
        if (level < p->playerMaxLevel) {
            const int need = p->GetExpToNextLevel();
            LangLabel::Set(expText.get(), "player.exp", {Lang::Num("exp", p->GetExp()), Lang::Num("need", need)});
            // With 30 points of 120 the slider stands at 0.25; a need of 0 or less fills it
            // instead of dividing by it.
            if (expSlider)
                expSlider->setValue(need > 0 ? static_cast<float>(p->GetExp()) / static_cast<float>(need) : 1.f);
        } else {
            // The top level has no next one to count towards.
            if (expText) expText->setText("");
            if (expSlider) expSlider->setValue(1.f);
        }
    }
#ifdef TL_HALL_HAS_ACHIEVEMENTS
    if (achievementMenu) achievementMenu->Open();
#endif
}

void HallOfFameMenu::OnDisable() {
#ifdef TL_HALL_HAS_ACHIEVEMENTS
    if (achievementMenu) achievementMenu->Close();
#endif
}
