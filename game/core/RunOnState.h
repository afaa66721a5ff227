// Velk::Utils::RunOnState: base of a component that calls its RunMethod at the lifecycle moment
// `Run` names, or periodically from its first frame on while the object is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Velk::Utils {

enum class RunType : int {
    None = 0,
    OnCreate = 1,
    OnActivate = 2,
    OnFirstFrame = 3,
    OnFrame = 4,
    OnPhysicsStep = 5,
    Periodically = 100,
};

class RunOnState : public engine::Behaviour {
public:
    RunType Run = RunType::None;
    // Seconds of game time between two calls when Periodically; read again before every wait.
    float RunFrequency = 1.f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    virtual void RunMethod() = 0;

private:
    engine::Routine periodic();
};

}  // namespace Velk::Utils
