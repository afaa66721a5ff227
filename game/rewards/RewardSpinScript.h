// RewardSpinScript: the reward wheel's controller in the menu. It owns the wheel's set-up, keeps
// the panel's spin buttons enabled once a rewarded advert is ready, and pays the prize into the
// profile. Reached through instance(), which finds the first one in the loaded scenes when unset.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/rewards/SpinWheelSetup.h"

namespace Velk::Plugins::RewardSpin {

class RewardSpinUIHandler;

class RewardSpinScript : public engine::Component {
public:
    engine::Ref<RewardSpinUIHandler> rewardSpinUIHandler;  // becomes the handler's instance at the first frame
    SpinWheelSetup spinWheelSetup;
    float delayCheck = 1.f;  // seconds between looks at the advert
    int itemNumber = 0;      // the last prize won; 0 again each time the wheel opens

    static RewardSpinScript* instance();
    static void setInstance(RewardSpinScript* script);

    // A live ads manager with a rewarded advert ready.
    bool AdsAvailable() const;
    int rewardCount() const { return spinWheelSetup.GetReward(itemNumber); }

    // Starts a look for a ready advert every delayCheck seconds; it enables the spin buttons once
    // one is ready and ends (it never disables them).
    void StartCheckAds();
    // Pays a prize: counted as earned money, announced by the profile, saved at once.
    void AddMoney(int count);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAds();

    static inline engine::Ref<RewardSpinScript> instance_;
};

}  // namespace Velk::Plugins::RewardSpin
