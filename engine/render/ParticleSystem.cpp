/*
 * Spawns and advances particles on the CPU. SimulateAll steps the enabled systems with the frame's
 * time; each step ages and moves the living particles, removes expired ones, then emits new ones
 * while playing. Emit can also be called directly, playing or not.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& registry() {
    static std::vector<ParticleSystem*> r;
    return r;
}
}  // namespace

void ParticleSystem::Awake() {
    // Mixes in the instance id so that systems do not all repeat one random sequence.
    rng_ ^= static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u;
    if (playOnAwake) Play();
}
void ParticleSystem::OnEnable() {
    registry().push_back(this);
}
void ParticleSystem::OnDisable() {
    std::erase(registry(), this);
}
const std::vector<ParticleSystem*>& ParticleSystem::all() {
    return registry();
}

// Xorshift step. The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    // Restarts the duration clock but leaves living particles alone.
    playing_ = true;
    playTime_ = 0.f;
}
void ParticleSystem::Stop() {
    playing_ = false;
}
void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Quaternion rot = t->rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir;
        Vector3 offset;
        if (shape == ParticleShape::Cone) {
            // Spread within the cone around +y: a random tilt up to the half-angle.
            const float tilt = random01() * shapeAngle * Mathf::Deg2Rad;
            const float turn = random01() * Mathf::PI * 2.f;
            dir = {std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
            // The square root spreads starts evenly over the disc instead of crowding the centre.
            // Sharing turn with the direction makes particles fly outwards from where they start.
            const float r = std::sqrt(random01()) * shapeRadius;
            offset = {r * std::cos(turn), 0.f, r * std::sin(turn)};
        } else {
            // An even z with an even turn gives evenly spread directions; the cube root below does
            // the same for the volume.
            const float z = random01() * 2.f - 1.f;
            const float turn = random01() * Mathf::PI * 2.f;
            const float s = std::sqrt(std::max(0.f, 1.f - z * z));
            dir = {s * std::cos(turn), z, s * std::sin(turn)};
            offset = dir * (std::cbrt(random01()) * shapeRadius);
        }
        Particle p;
        p.position = origin + rot * offset;
        p.velocity = rot * dir * startSpeed;
        p.color = startColor;
        p.size = startSize;
        // The minimum keeps Simulate from dividing by zero.
        p.lifetime = p.remaining = std::max(startLifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    const Vector3 g{0.f, -9.81f * gravityModifier, 0.f};
    for (auto& p : particles_) {
        p.remaining -= dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        // Runs from 0 to 1 over a life: 0.5 seconds left of 2 gives 0.75.
        const float age = 1.f - p.remaining / p.lifetime;
        p.color = Color::Lerp(startColor, endColor, age);
        p.size = startSize * Mathf::LerpUnclamped(1.f, endSizeFactor, Mathf::Clamp01(age));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0.f; });
    if (!playing_) return;
    playTime_ += dt;
    // Carries the fraction between steps: 10 per second at 0.016 s adds 0.16, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += rateOverTime * dt;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (!looping && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::SimulateAll() {
    const float dt = Time::deltaTime();
    const auto list = registry();  // a system may be disabled by what it touches
    for (ParticleSystem* ps : list)
        if (ps->isActiveAndEnabled()) ps->Simulate(dt);
}

}  // namespace engine
