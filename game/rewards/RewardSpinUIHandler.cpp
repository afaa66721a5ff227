/*
 * Runs the reward wheel's panel from the advert request to the prize pop-up. A press on the spin
 * button registers two listeners on the ads manager's static events and asks for an advert; a paid
 * one starts the wheel, an unpaid one returns to the opening state. SpinCompleted then reads the
 * drawn prize from RewardSpinScript, shows the result and drops the listeners. The subscribed_
 * flag keeps registering and removing in step, and closing or destroying the panel also removes
 * the pair.
 */
#include "game/rewards/RewardSpinUIHandler.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticInstance.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/SpinWheel.h"
#include "game/services/VelkAdsManager.h"
#include "game/shop/module/Shop.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"

namespace Velk::Plugins::RewardSpin {

RewardSpinUIHandler* RewardSpinUIHandler::Instance() {
    return StaticInstance::FindOnce(instance_);
}

void RewardSpinUIHandler::setInstance(RewardSpinUIHandler* handler) {
    instance_ = handler;
}

void RewardSpinUIHandler::ShowMoney() {
    if (moneyText && PlayerData::instance) moneyText->setText(std::to_string(PlayerData::instance->gold()));
}

void RewardSpinUIHandler::Init() {
    ShowMoney();
    RewardSpinScript* script = RewardSpinScript::instance();
    const bool ready = script && script->AdsAvailable();
    if (spinWheelBtn) {
        spinWheelBtn->onClick.AddListener(this, &RewardSpinUIHandler::InitSpin);
        spinWheelBtn->setInteractable(ready);
    }
    if (spinBtn) {
        spinBtn->onClick.AddListener(this, &RewardSpinUIHandler::OnClickSpin);
        spinBtn->setInteractable(ready);
    }
}

void RewardSpinUIHandler::EnableSpinButtons() {
    if (spinWheelBtn) spinWheelBtn->setInteractable(true);
    if (spinBtn) spinBtn->setInteractable(true);
}

void RewardSpinUIHandler::InitSpin() {
    if (panel) panel->SetActive(true);
    if (RewardSpinScript* script = RewardSpinScript::instance()) {
        script->StartCheckAds();
        // Zeroed on opening and after an unpaid advert; SpinCompleted later reads this same field
        // to choose the title.
        script->itemNumber = 0;
    }
}

void RewardSpinUIHandler::OnClickSpin() {
    if (spinBtn) spinBtn->setInteractable(false);
    // Registered before the advert is requested, so that an outcome reported during ShowRewarded
    // itself is still heard.
    Subscribe();
    if (VelkAdsManager* ads = VelkAdsManager::Instance.get()) ads->ShowRewarded();
}

void RewardSpinUIHandler::Subscribe() {
    // One pair at a time: an advert closed unpaid and a second press must not leave a spare pair
    // behind that would spin the wheel for an advert watched elsewhere in the menu.
    if (subscribed_) return;
    VelkAdsManager::IncentivizedComplited.Add(this, &RewardSpinUIHandler::ActivateSpin);
    // An unpaid advert leaves both listeners in place, so the next press reuses them.
    VelkAdsManager::IncentivizedIncomplited.Add(this, &RewardSpinUIHandler::InitSpin);
    subscribed_ = true;
}

void RewardSpinUIHandler::Unsubscribe() {
    if (!subscribed_) return;
    VelkAdsManager::IncentivizedComplited.Remove(this, &RewardSpinUIHandler::ActivateSpin);
    VelkAdsManager::IncentivizedIncomplited.Remove(this, &RewardSpinUIHandler::InitSpin);
    subscribed_ = false;
}

void RewardSpinUIHandler::ActivateSpin() {
    // Locked until SpinCompleted, so that a close cannot hide the panel or drop the listeners
    // mid-spin.
    if (closeButton) closeButton->setInteractable(false);
    if (SpinWheel* wheel = SpinWheel::instance()) wheel->StartSpin();
}

void RewardSpinUIHandler::SpinCompleted() {
    if (closeButton) closeButton->setInteractable(true);
    RewardSpinScript* script = RewardSpinScript::instance();
    if (script) {
        script->StartCheckAds();
        SetReward(script->itemNumber, script->rewardCount());
    }
    // Runs even without a script, so the next spin request registers afresh.
    Unsubscribe();
}

void RewardSpinUIHandler::SetReward(int idItem, int count) {
    // A zero amount means an empty slot: only the pop-ups change, while title, count and sound are
    // left alone.
    if (count == 0) {
        if (popupWin) popupWin->SetActive(false);
        if (popupLose) popupLose->SetActive(true);
        return;
    }
    const RewardSpinScript* script = RewardSpinScript::instance();
    const int prizes = script ? static_cast<int>(script->spinWheelSetup.rewardsList.size()) : 0;
    // Picks the title entry: with 7 prizes, item 3 gives 1, while 0, 7 or a missing script gives
    // 0. If formatTitle has no such entry, the title keeps its previous text.
    const std::size_t k = idItem >= 1 && idItem < prizes ? 1 : 0;
    if (k < formatTitle.size()) LangLabel::Set(textTitle.get(), formatTitle[k], {Lang::Num("amount", count)});
    if (textCount) textCount->setText(std::to_string(count));
    if (popupWin) popupWin->SetActive(true);
    if (popupLose) popupLose->SetActive(false);
    if (soundCoins) soundCoins->Play();
}

// The script credits the amount first, so that the panel, menu and shop labels refreshed
// afterwards show the new balance.
void RewardSpinUIHandler::AddMoney(int count) {
    if (RewardSpinScript* script = RewardSpinScript::instance()) script->AddMoney(count);
    ShowMoney();
    if (MenuController* menu = MenuController::instance.get()) menu->UpdateMoneyText();
    if (Velk::Module::Shop::Shop* shop = Velk::Module::Shop::Shop::instance()) shop->UpdateMoney();
}

void RewardSpinUIHandler::SetActive(bool active) {
    if (active) {
        if (panel) panel->SetActive(true);
        return;
    }
    // With a pop-up showing, the first SetActive(false) hides just the pop-up; a second call finds
    // none active and hides the panel.
    const bool result = (popupWin && popupWin->activeSelf()) || (popupLose && popupLose->activeSelf());
    if (result) {
        if (popupWin) popupWin->SetActive(false);
        if (popupLose) popupLose->SetActive(false);
    } else if (panel) {
        panel->SetActive(false);
    }
}

void RewardSpinUIHandler::OnCloseClick() {
    SetActive(false);
    Unsubscribe();
}

void RewardSpinUIHandler::OnEnable() {
    ShowMoney();
}

void RewardSpinUIHandler::Update() {
    if (!spinBtn) return;
    const bool ready = VelkAdsManager::Instance && VelkAdsManager::IsAvailableRewarded();
    // A press while the wheel turns would show an advert whose spin is then ignored.
    const SpinWheel* wheel = SpinWheel::instance();
    const bool turning = wheel && wheel->spinning();
    // Recomputed on each Update, overriding what Init, OnClickSpin or EnableSpinButtons last set
    // on this button; spinWheelBtn is not touched. A missing wheel counts as not turning, and
    // development builds need no ready advert.
    spinBtn->setInteractable(!turning && (ready || engine::Application::isDevelopmentBuild()));
}

void RewardSpinUIHandler::OnDestroy() {
    // The events are static and outlive this component, so its listeners must go before it does.
    Unsubscribe();
    StaticInstance::Forget(instance_, this);
}

}  // namespace Velk::Plugins::RewardSpin
