// LocationUIElement: one location's tile on the location screen — its parts only; the screen
// draws it open or locked and says why.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
    engine::Ref<engine::Button> showClosePoppupButton;  // over a free-fishing lock: opens the rare-fish pop-up
};
