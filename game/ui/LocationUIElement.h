// LocationUIElement: one location's tile on the location screen — its parts only; the screen
// draws it open or locked and says why.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LocationUIElement : public engine::Component {
public:
    engine::Ref<engine::Button> selectButton;  // interactable only while open for the chosen mode
    engine::Ref<engine::Image> coloredImage;   // white when open, the screen's deactivateColor when locked
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Text> requiredLevelText;        // tournament lock: the player level needed
    engine::Ref<engine::Text> greatFishText;            // free-fishing lock: the rare fish still missing
    engine::Ref<engine::Button> showClosePoppupButton;  // over a lock: opens the rare-fish pop-up or says why
    engine::Ref<engine::GameObject> playObject;         // the "locations.fish_here" label, hidden under a lock
    // Optional: the location's name, drawn over the lock, in the colour that reads on the open
    // card or on the lock's shade.
    engine::Ref<engine::Text> nameText;
    engine::Color openNameColor = engine::Color::FromBytes(28, 38, 58);
    engine::Color lockedNameColor = engine::Color::FromBytes(220, 228, 240);
    std::string lockReason;  // what opens a locked tournament location

    // The lock's answer to a click in tournaments: the reason, in the menu's message window.
    void ShowLockReason();
};
