// BoatShaker: rocks the boat with two endless back-and-forth tweens of its local pose — a rise
// of deltaYPos and a tilt of deltaRot degrees about its right direction, each leg `duration` s.
#pragma once

#include "engine/core/Component.h"

class BoatShaker : public engine::Component {
public:
    float duration = 3.f;
    float deltaYPos = 2.f;
    float deltaRot = 4.f;

    void Start() override;
};
