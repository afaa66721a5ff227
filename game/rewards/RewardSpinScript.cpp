/*
 * Connects the reward wheel's panel to the advert service and the player's profile. At the first
 * frame it registers and initialises the panel, then starts a routine that polls for a rewarded
 * advert and enables the spin buttons once. Prizes are paid by a separate call that needs a live
 * profile.
 */
#include "game/rewards/RewardSpinScript.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticInstance.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/services/VelkAdsManager.h"

namespace Velk::Plugins::RewardSpin {

RewardSpinScript* RewardSpinScript::instance() {
    return StaticInstance::FindOnce(instance_);
}

void RewardSpinScript::setInstance(RewardSpinScript* script) {
    instance_ = script;
}

bool RewardSpinScript::AdsAvailable() const {
    return VelkAdsManager::Instance && VelkAdsManager::IsAvailableRewarded();
}

void RewardSpinScript::Start() {
    if (rewardSpinUIHandler) RewardSpinUIHandler::setInstance(rewardSpinUIHandler.get());
    if (RewardSpinUIHandler* handler = rewardSpinUIHandler.get()) handler->Init();
    StartCheckAds();
}

void RewardSpinScript::OnDestroy() {
    StaticInstance::Forget(instance_, this);
}

void RewardSpinScript::StartCheckAds() {
    // Nothing is started while the object is inactive, so the caller has to ask again once it is
    // active.
    if (gameObject()->activeInHierarchy()) StartRoutine(CheckAds());
}

engine::Routine RewardSpinScript::CheckAds() {
    for (;;) {
        const bool ready = AdsAvailable();
        // The wait follows the look, so with a delay of 1 s an advert first seen at 3 s enables
        // the buttons at about 4 s.
        co_await engine::Wait(delayCheck);
        if (!ready) continue;
        if (RewardSpinUIHandler* handler = rewardSpinUIHandler.get())
            handler->EnableSpinButtons();
        else
            engine::Debug::LogError("Не указан контроллер интерфейсом для колеса фортуны!");
        co_await engine::NextFrame();
        co_return;
    }
}

void RewardSpinScript::AddMoney(int count) {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    engine::Prefs::Batch batch;
    profile->AddGold(count);
    engine::Debug::Log("Добавлено " + std::to_string(count) + " монет");
    profile->SaveData();
}

}  // namespace Velk::Plugins::RewardSpin
