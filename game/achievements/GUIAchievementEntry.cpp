#include "game/achievements/GUIAchievementEntry.h"

#include "engine/prefs/Prefs.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/core/PlayerData.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"

namespace {

// What a row says, as the English game says it: the built-in player's record reads the rows.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return LangLabel::English(t.get());
}
void SetTextOf(const engine::Ref<engine::Text>& t, const std::string& s) {
    LangLabel::Set(t.get(), s);
}

}  // namespace

std::string GUIAchievementEntry::AchievementText() const {
    return TextOf(achievementText);
}
void GUIAchievementEntry::setAchievementText(const std::string& s) {
    SetTextOf(achievementText, s);
}
std::string GUIAchievementEntry::AchievementCountText() const {
    return TextOf(achievementCountText);
}
void GUIAchievementEntry::setAchievementCountText(const std::string& s) {
    SetTextOf(achievementCountText, s);
}
std::string GUIAchievementEntry::GoldText() const {
    return TextOf(goldText);
}
void GUIAchievementEntry::setGoldText(const std::string& s) {
    SetTextOf(goldText, s);
}

void GUIAchievementEntry::SetAchievementState(const std::shared_ptr<Achievement>& achievement,
                                              GUIAchievementsMenu* menu) {
    if (!achievement) return;
    const Achievement::AchievementSaveData& info = achievement->info;
    const bool claimable = info.completed && info.giveRewardToPlayer;
    const engine::Color back = claimable        ? colorOpenedAchievement
                               : info.completed ? colorCompletedAchievement
                                                : colorClosedAchievement;
    const engine::Color text = claimable ? colorTextCompletedAchievement : engine::Color::white();
    if (backImage) backImage->setColor(back);
    if (achievementText) achievementText->setColor(text);
    if (achievementCountText) achievementCountText->setColor(text);
    if (goldText) goldText->setColor(text);
    if (iconImage) iconImage->setSprite(achievement->sprite);
    if (claimHint) {
        claimHint->gameObject()->SetActive(claimable);
        if (achievementText)
            achievementText->setAlignment(claimable ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft);
    }

    const bool waiting = info.giveRewardToPlayer;
    if (goldImage) goldImage->gameObject()->SetActive(waiting);
    if (goldText) goldText->gameObject()->SetActive(waiting);
    if (!achievementButton) return;
    achievementButton->setInteractable(waiting);
    shown_ = achievement;
    list_ = menu;
    // One handler for the row's life, reading what the row shows when pressed: the list updates
    // its rows from inside this very handler, so it must not be replaced while it runs.
    if (bound_) return;
    bound_ = true;
    achievementButton->onClick.RemoveAllListeners();
    const engine::Ref<GUIAchievementEntry> self(this);
    achievementButton->onClick.AddListener([self] {
        if (self) self->Claim();
    });
}

void GUIAchievementEntry::Claim() {
    const std::shared_ptr<Achievement> a = shown_.lock();
    // A second press before the updated list shows must not pay again.
    if (!a || !a->info.giveRewardToPlayer) return;
    a->info.giveRewardToPlayer = false;
    if (PlayerData* profile = PlayerData::instance.get()) {
        // The cleared flag goes to disk in the same write as the money, so a program killed
        // right after a claim can neither pay it twice nor lose it.
        engine::Prefs::Batch batch;
        profile->WriteAchievements();
        profile->AddGold(a->rewardMoney);
    }
    if (GUIAchievementsMenu* list = list_.get()) list->SetupAchievementsContainer();
    if (MenuController* hub = MenuController::instance.get()) hub->UpdateMoneyText();
}
