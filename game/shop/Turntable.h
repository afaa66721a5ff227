// Turntable: turns its object slowly about the vertical axis, as the showroom plinth's top does
// with the gear on show. Counts game time, so a paused game holds it.
#pragma once

#include "engine/core/Component.h"

class Turntable : public engine::Component {
public:
    float degreesPerSecond = 24.f;

    void Update() override;
};
