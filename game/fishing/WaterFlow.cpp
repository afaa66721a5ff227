#include "game/fishing/WaterFlow.h"

#include "engine/core/GameObject.h"

void WaterFlow::Start() {
    objects_rig.clear();
    for (engine::Rigidbody* b : GetComponentsInChildren<engine::Rigidbody>(true)) objects_rig.emplace_back(b);
}

void WaterFlow::FixedUpdate() {
    // FixedUpdate runs right before each physics step, so the force acts in that step.
    if (!dirFlowTransform) return;
    dir = dirFlowTransform->forward();
    for (const auto& body : objects_rig)
        if (body) body->AddForce(dir);
}
