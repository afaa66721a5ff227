// WaterFlow: a steady current — each physics step pushes every rigid body at and below its object
// with a force of 1 along the forward direction of dirFlowTransform.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class WaterFlow : public engine::Component {
public:
    engine::Ref<engine::Transform> dirFlowTransform;          // its forward is the current
    std::vector<engine::Ref<engine::Rigidbody>> objects_rig;  // collected at start
    engine::Vector3 dir{0.f};                                 // the current of the last physics step

    void Start() override;
    void FixedUpdate() override;
};
