// LakeLife: the menu lake's life, set off by the fly-over's timer events — a fish leaps out of the
// water in front of the camera and drops back in with a splash at each end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

class LakeLife : public engine::Component {
public:
    engine::Ref<engine::GameObject> fish;  // hidden between leaps
    engine::Ref<engine::ParticleSystem> splash;
    float distance = 24.f;  // in front of the camera, metres
    float sideways = 19.f;  // to the right of the view's centre, clear of the menu's cards
    float height = 3.f;     // of the leap
    float duration = 1.1f;  // seconds in the air
    int leaps = 0;          // so far, for the tests and the benchmark's log

    // A timer event of the camera path: a leap where the camera looks.
    void OnTimerEvent(int eventId);

    void Start() override;

private:
    engine::Routine Leap(engine::Vector3 from, engine::Vector3 to);
};
