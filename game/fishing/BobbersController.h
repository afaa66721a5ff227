// BobbersController: the bobber's effects — the splash (sound and particles), an inert motion
// emitter, the floating distance label above the bobber, and the once-per-attempt splash flag.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

class BobbersController : public engine::Component {
public:
    // Where the splash is emitted; its child (or itself) holds the splash emitter.
    engine::Ref<engine::Transform> particleTransform;

    engine::Ref<engine::Transform> moveParticleTransform;

    // No splash yet in this attempt; cleared by every splash, set again by the rig's reset.
    bool isCanEmit = true;
    engine::Ref<engine::TextMesh> textMesh;

    static constexpr int kSplashParticles = 30;

    // The splash at `pos`: the bobber sound, then 30 particles there.
    void Emit(const engine::Vector3& pos);
    // 30 particles where the emitter stands, without sound.
    void Emit();
    // Kept for the rig's calls during the fight; shows nothing.
    void EmitMove(const engine::Vector3& pos);
    // The floating label: at most 4 characters of `s` followed by "m"; the empty text clears it.
    // A label that was empty first turns to face the rig.
    void SetTextMesh(const std::string& s);

    void Start() override;

private:
    engine::Ref<engine::ParticleSystem> particle;

    engine::Ref<engine::ParticleSystem> moveParticle;

    engine::Ref<engine::GameObject> textMeshGO;

    void TakeEmitters();
};
