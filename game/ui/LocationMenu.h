// LocationMenu: the location screen of the menu. Each time it is shown it brings the locations'
// access flags up to date — a location opens for tournaments once every level of the one before
// is won and the player level suffices, and for free fishing once enough rare fish were caught at
// the one before; access only ever widens — and then draws every tile open or locked for the
// mode the player has chosen, with the reason for a lock.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/ui/LocationUIElement.h"

class LocationMenu : public engine::Behaviour {
public:
    std::vector<engine::Ref<LocationUIElement>> elements;  // element i draws location i
    // Raised at every showing in which the last location's tournament conditions hold, not only
    // the first time.
    engine::Event<> OnAllLocationsOpen;
    engine::Color deactivateColor = engine::Color(0.55f, 0.58f, 0.64f, 1.f);
    engine::Ref<engine::GameObject> NeedGreatFishPoppupGO;  // hidden until asked for

    void OnEnable() override;
    // Its own close control hides it again.
    void ShowNeedGreatFishPoppup();

private:
    // Both read and write the live profile's locationInfos; without a profile they do nothing.
    void CalculateIsOpenLocation();
    void CalculateIsOpenFreeLocation();
    // Redraws every tile from scratch for the chosen mode.
    void ActivateButtons();
};
