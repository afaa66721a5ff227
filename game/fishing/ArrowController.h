// ArrowController: the arrow sequence challenge. This first version only takes the fishing
// controller's request to cancel a sequence that is about to start.
#pragma once

#include "engine/core/Component.h"

class ArrowController : public engine::Component {
public:
    void DeactiveSpawnArrow() {}
};
