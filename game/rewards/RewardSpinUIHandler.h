// RewardSpinUIHandler: the reward wheel's panel — the button on the menu that opens it, the spin
// button that asks for a rewarded advert, the money label, the win and lose pop-ups and the close
// button (the first close dismisses a result, the second closes the wheel). Listens to the ads
// manager only from a spin request until the spin ends or the panel closes.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velk::Plugins::RewardSpin {

class RewardSpinUIHandler : public engine::Component {
public:
    engine::Ref<engine::Button> spinWheelBtn;  // on the menu: opens the wheel
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Button> spinBtn;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> popupWin;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textCount;
    std::vector<std::string> formatTitle;  // {0} = amount; entry 0 for prize 0, entry 1 for the others
    engine::Ref<engine::GameObject> popupLose;
    engine::Ref<engine::AudioSource> soundCoins;
    engine::Ref<engine::Button> closeButton;

    static RewardSpinUIHandler* Instance();
    static void setInstance(RewardSpinUIHandler* handler);

    // Wires the two buttons; they start enabled only when an advert is ready.
    void Init();
    // Opens the wheel: shows the panel, looks for an advert again, forgets the last prize.
    void InitSpin();
    // Asks for a rewarded advert; the spin starts when it pays out.
    void OnClickSpin();
    void ActivateSpin();
    void SpinCompleted();
    // Shows the win pop-up with the prize (or the lose pop-up for an empty slot).
    void SetReward(int idItem, int count);
    void AddMoney(int count);
    // true shows the panel; false hides a result first, the panel only when no result shows.
    void SetActive(bool active);
    void OnCloseClick();
    // What the advert look does once one is ready.
    void EnableSpinButtons();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowMoney();

    bool subscribed_ = false;
    static inline engine::Ref<RewardSpinUIHandler> instance_;
};

}  // namespace Velk::Plugins::RewardSpin
