/*
 * Turns the player's saved progress into the look of the location tiles. Each showing first raises
 * the access flags in the profile's location list, then draws one tile per location from those
 * flags, so a later step relies on the earlier ones. The selected level id decides which of the
 * two flags a tile obeys and which hint and click answer a locked one gets.
 */
#include "game/ui/LocationMenu.h"

#include <string>

#include "engine/core/Application.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/ui/LangLabel.h"

void LocationMenu::OnEnable() {
    // Both calculations come before the drawing, which reads the flags they set; the other way
    // round, a location just earned would stay locked until the next showing.
    CalculateIsOpenLocation();
    CalculateIsOpenFreeLocation();
    ActivateButtons();
}

void LocationMenu::ShowNeedGreatFishPoppup() {
    if (NeedGreatFishPoppupGO) NeedGreatFishPoppupGO->SetActive(true);
}

void LocationMenu::CalculateIsOpenLocation() {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    auto& locations = profile->locationInfos;
    // The loop tests i + 1 < n because n is unsigned: with an empty list n - 1 would wrap to a
    // huge number.
    const std::size_t n = locations.size();
    // Only the previous location's ladder counts, not whether that location is open itself.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // With countLevels 20, a maxLevel of 20 passes and 19 does not; the player level is then
        // compared with the next location's requirement.
        if (locations[i].maxLevel >= profile->countLevels &&
            profile->GetPlayerLevel() >= locations[i + 1].neededPlayerLevel) {
            locations[i + 1].isOpened = true;
            // With four locations this is the pass i = 2, which opens index 3. A list of one
            // location never gets here.
            if (i + 1 == n - 1) OnAllLocationsOpen.Invoke();
        }
    }
}

// Player level plays no part here. If a location needs 3 great fish, the third opens the next one;
// a need of 0 opens it at once. The flag is only ever set, never cleared.
void LocationMenu::CalculateIsOpenFreeLocation() {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    auto& locations = profile->locationInfos;
    for (std::size_t i = 0; i + 1 < locations.size(); ++i)
        if (locations[i].countOfGreatFishs >= locations[i].neededCountOfGreatToOpen)
            locations[i + 1].isFreeOpened = true;
}

void LocationMenu::ActivateButtons() {
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    const auto& locations = profile->locationInfos;
    const bool freeFishing = profile->selectedLevelId == -1;
    // Development builds play every location.
    const bool unlockAll = engine::Application::isDevelopmentBuild();
    // Stops at the shorter list, so a tile without a location keeps the look it had.
    for (std::size_t i = 0; i < elements.size() && i < locations.size(); ++i) {
        LocationUIElement* e = elements[i].get();
        if (!e) continue;
        if (e->greatFishText) e->greatFishText->gameObject()->SetActive(false);
        if (e->requiredLevelText) e->requiredLevelText->gameObject()->SetActive(false);
        // Rebound below when needed, so that showing the screen again never adds a second binding.
        if (e->showClosePoppupButton) {
            e->showClosePoppupButton->onClick.RemoveListener(this, &LocationMenu::ShowNeedGreatFishPoppup);
            // Both handlers go, whichever mode is on now, since the mode may have changed since
            // the last showing and one click must not give both answers.
            e->showClosePoppupButton->onClick.RemoveListener(e, &LocationUIElement::ShowLockReason);
        }
        e->lockReason.clear();

        bool locked = false;
        if (unlockAll) {
            locked = false;
        } else if (freeFishing) {
            locked = !locations[i].isFreeOpened;
            if (locked) {
                // The first location is always open, so a locked one has a location before it.
                const Location& before = locations[i > 0 ? i - 1 : 0];
                if (e->greatFishText) {
                    // Needing 5 with 2 caught shows 3. The flags were refreshed just before, so a
                    // locked tile after the first has at least 1 missing.
                    LangLabel::Set(e->greatFishText.get(), "locations.rare_to_open",
                                   {Lang::Num("count", before.neededCountOfGreatToOpen - before.countOfGreatFishs)});
                    e->greatFishText->gameObject()->SetActive(true);
                }
                if (e->showClosePoppupButton)
                    e->showClosePoppupButton->onClick.AddListener(this, &LocationMenu::ShowNeedGreatFishPoppup);
            }
        } else {
            locked = !locations[i].isOpened;
            if (locked && e->requiredLevelText) {
                // Shown for any tournament lock, even when the player level is already enough and
                // only the previous location's levels are missing.
                LangLabel::Set(e->requiredLevelText.get(), "locations.required_level",
                               {Lang::Num("level", locations[i].neededPlayerLevel)});
                e->requiredLevelText->gameObject()->SetActive(true);
            }
            if (locked && e->showClosePoppupButton) {
                // Free fishing's locks answer a click; so do the tournaments'.
                const auto& names = LocationsData::entries();
                // The names come from a separate list with its own length, hence the second bound;
                // without a name the text falls back to a general key.
                const std::string before =
                    i > 0 && i - 1 < names.size() ? LocationsData::NameKey(names[i - 1].name) : "locations.previous";
                e->lockReason = Lang::Get("locations.lock_reason",
                                          {Lang::Num("count", profile->countLevels), Lang::Key("location", before),
                                           Lang::Num("level", locations[i].neededPlayerLevel)});
                e->showClosePoppupButton->onClick.AddListener(e, &LocationUIElement::ShowLockReason);
            }
        }

        // Every mode ends here, so each part is set both ways and nothing is left over from an
        // earlier showing.
        if (e->selectButton) e->selectButton->setInteractable(!locked);
        if (e->coloredImage) e->coloredImage->setColor(locked ? deactivateColor : engine::Color::white());
        if (e->lockObject) e->lockObject->SetActive(locked);
        if (e->playObject) e->playObject->SetActive(!locked);
        if (e->nameText) e->nameText->setColor(locked ? e->lockedNameColor : e->openNameColor);
    }
}
