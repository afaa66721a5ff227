// CONTROLPOINT: one control point of a camera path, in the path owner's local space, with the
// weight and exponent that say how strongly the curve is drawn towards it.
#pragma once

#include "engine/math/Math.h"

class CONTROLPOINT {
public:
    CONTROLPOINT() = default;
    explicit CONTROLPOINT(const engine::Vector3& position) : Position(position) {}

    engine::Vector3 Position{0.f, 0.f, 0.f};
    bool ControlFlag = true;  // editing state only
    float Weight = 1.f;
    float Degree = 4.f;
};
