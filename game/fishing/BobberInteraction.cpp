/*
 * Answers a collision with water by asking the parent controller for a splash and stopping the
 * body. Emit clears isCanEmit, so later touches only stop the body until that flag is set again.
 */
#include "game/fishing/BobberInteraction.h"

#include "engine/core/GameObject.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BobbersController.h"

void BobberInteraction::Start() {
    controller = GetComponentInParent<BobbersController>();
    rigidbody = GetComponent<engine::Rigidbody>();
}

void BobberInteraction::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Water")) return;
    // A collision may come before Start, so empty references are looked up again here.
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
    if (!controller) controller = GetComponentInParent<BobbersController>();
    if (controller && controller->isCanEmit) {
        const engine::Vector3 at =
            (rigidbody ? rigidbody->position() : transform()->position()) - engine::Vector3(0.f, 0.1f, 0.f);
        controller->Emit(at);
        AudioController::StopReelAudio();
    }
    // Every touch of the water stops the bobber, so it floats where it landed.
    if (rigidbody) rigidbody->setVelocity(engine::Vec3::zero);
}
