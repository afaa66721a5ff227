// LocationMenu: the location screen of the menu. Each time it is shown it brings the locations'
// access flags up to date: a location opens for tournaments once every level of the one before
// is won and the player level suffices, and for free fishing once enough rare fish were caught at
// the one before. Access only ever widens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LocationMenu : public engine::Behaviour {
public:
    // Raised at every showing in which the last location's tournament conditions hold, not only
    // the first time.
    engine::Event<> OnAllLocationsOpen;

    void OnEnable() override;

private:
    // Both read and write the live profile's locationInfos; without a profile they do nothing.
    void CalculateIsOpenLocation();
    void CalculateIsOpenFreeLocation();
};
