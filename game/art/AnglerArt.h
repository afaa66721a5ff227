// game::art::AnglerArt: the first-person angler — the two hands and forearms holding the rod,
// and the cast and reel-in motions of the rod mount, registered as Animator states.
//
// The rod mount is the transform the rod hangs from (the rod's grip at its origin, the rod along
// its +z). Put it under the camera at kRodMountPosition / kRodMountEuler; the motions swing it
// relative to the pose it has when SetupAnglerAnimator is called.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace game::art {

class AnglerArt {
public:
    // Suggested rest pose of the rod mount in camera space: low on the right, the rod raised.
    static constexpr engine::Vector3 kRodMountPosition{0.2f, -0.25f, 0.55f};
    static constexpr engine::Vector3 kRodMountEuler{-30.f, 6.f, 0.f};
    // The cast lasts as long as the throw waits before releasing the bobber.
    static constexpr float kCastSeconds = 0.9f;
    static constexpr float kReelSeconds = 3.f;

    // The hands and forearms in rod-mount space (cached, shared: do not edit).
    static std::shared_ptr<engine::Mesh> ArmsMesh();
    static engine::Mesh BuildArmsMesh();
    // An object "Arms" under the rod mount drawing them, so they follow every swing.
    static engine::GameObject* BuildArms(engine::GameObject* rodMount);

    // Registers the states "Idle" (default, a gentle sway), "Fishing" (the cast: back swing,
    // forward swing, follow-through, kCastSeconds long, then "Out"), "Out" (holding the rod
    // towards the water) and "EndFishing" (the reel-in: the rod lifts and dips while reeling,
    // kReelSeconds long, then back to "Idle"), with the triggers "Fishing" and "EndFishing"
    // moving to their states from any state. The poses are offsets from the mount's current
    // local pose; a destroyed mount is left alone.
    static void SetupAnglerAnimator(engine::Animator& animator, engine::Transform* rodMount);

    // The mount's offset in each state at normalised time t: x = pitch in degrees (negative lifts
    // the tip), y = roll in degrees, z = how far the mount is pulled back (metres, negative) or
    // pushed forward.
    static engine::Vector3 CastOffset(float t);
    static engine::Vector3 OutOffset(float t);
    static engine::Vector3 ReelOffset(float t);
    static engine::Vector3 IdleOffset(float t);
};

}  // namespace game::art
