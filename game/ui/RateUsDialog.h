// RateUsDialog: the game's own small "rate us" request. Asked to show at a few happy moments, it
// offers to open the game's store page ("Rate us"), to ask again another time ("Later") or never
// to ask again ("Never", kept in the store). Once the player has gone to rate, it does not ask again.
// It comes once the moment has been on screen a while with no advert over it, as a strip along
// the top that leaves the screen it was asked over readable and pressable.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

class RateUsDialog : public engine::Component {
public:
    // Set to 1 once the player chose "Never" or went to rate.
    static constexpr const char* kNeverAskKey = "rateUsNeverAsk";

    // The live dialog of the loaded scene, if it has one.
    static inline engine::Ref<RateUsDialog> instance;

    engine::Ref<engine::GameObject> dialogGO;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> laterButton;
    engine::Ref<engine::Button> neverButton;

    // Shows the dialog once the screen has stood kRequestDelay seconds of real time (the game may be
    // paused) with no advert over it, unless the player asked not to be asked again. Safe with no
    // dialog in the scene (nothing happens).
    static void Request();
    // The moment a result stays on screen on its own before the dialog asks.
    static constexpr float kRequestDelay = 2.5f;
    void Show();
    bool isShowing() const { return dialogGO && dialogGO->activeSelf(); }
    static bool neverAsk();
    // The store page of this game.
    static std::string StoreAddress();

    void OnRateClick();
    void OnLaterClick();
    void OnNeverClick();

    void Awake() override;
    void OnDestroy() override;

    // The dialog's template on `canvas` (drawn above everything else on it): a card along the top
    // edge with its question and the three buttons, hidden; the RateUsDialog sits on `canvas`.
    static RateUsDialog* Build(engine::GameObject* canvas);

private:
    void Close();
    engine::Routine ShowLater(float seconds);
    static void RememberNeverAsk();
};
