#include "game/core/RunOnState.h"

namespace Velk::Utils {

void RunOnState::Awake() {
    if (Run == RunType::OnCreate) RunMethod();
}

void RunOnState::OnEnable() {
    if (Run == RunType::OnActivate) RunMethod();
}

void RunOnState::Start() {
    if (Run == RunType::OnFirstFrame) RunMethod();
    // The loop dies with the object or its deactivation, as every routine does.
    if (Run == RunType::Periodically) StartRoutine(periodic());
}

void RunOnState::Update() {
    if (Run == RunType::OnFrame) RunMethod();
}

void RunOnState::FixedUpdate() {
    if (Run == RunType::OnPhysicsStep) RunMethod();
}

engine::Routine RunOnState::periodic() {
    for (;;) {
        RunMethod();
        co_await engine::Wait(RunFrequency);
    }
}

}  // namespace Velk::Utils
