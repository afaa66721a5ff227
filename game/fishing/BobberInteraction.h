// BobberInteraction: sits on the bobber's body; when the body meets a collider tagged "Water" it
// stops the bobber, and on the first touch of an attempt splashes and silences the reel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class BobbersController;

class BobberInteraction : public engine::Component {
public:
    engine::Ref<BobbersController> controller;  // on the object or a parent, taken at start
    engine::Ref<engine::Rigidbody> rigidbody;   // its own body, taken at start

    void Start() override;
    void OnCollisionEnter(engine::Collision& collision) override;
};
