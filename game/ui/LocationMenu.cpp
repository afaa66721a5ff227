#include "game/ui/LocationMenu.h"

#include "game/core/PlayerData.h"

void LocationMenu::OnEnable() {
    CalculateIsOpenLocation();
    CalculateIsOpenFreeLocation();
}

void LocationMenu::CalculateIsOpenLocation() {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    auto& locations = profile->locationInfos;
    const std::size_t n = locations.size();
    // Only the previous location's ladder counts, not whether that location is open itself.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (locations[i].maxLevel >= profile->countLevels &&
            profile->GetPlayerLevel() >= locations[i + 1].neededPlayerLevel) {
            locations[i + 1].isOpened = true;
            if (i + 1 == n - 1) OnAllLocationsOpen.Invoke();
        }
    }
}

void LocationMenu::CalculateIsOpenFreeLocation() {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    auto& locations = profile->locationInfos;
    for (std::size_t i = 0; i + 1 < locations.size(); ++i)
        if (locations[i].countOfGreatFishs >= locations[i].neededCountOfGreatToOpen)
            locations[i + 1].isFreeOpened = true;
}
