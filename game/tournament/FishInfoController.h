// FishInfoController: the catch card that shows a landed fish's name and weight for a while.
// This first version only takes the calls of the fishing controller.
#pragma once

#include <string>

#include "engine/core/Component.h"

class FishInfoController : public engine::Component {
public:
    void SetFishInfo(const std::string& name, float weight) {
        (void)name;
        (void)weight;
    }
    // Shows the card for `duration` seconds of game time (does nothing yet).
    void ShowInfo(float duration) { (void)duration; }
};
