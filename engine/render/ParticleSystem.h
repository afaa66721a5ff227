// engine::ParticleSystem: simple billboard particles (splashes, sparkles, bubbles) emitted from
// a cone or a sphere at the object, simulated each frame in scaled game time after tweens (so a
// time scale of 0 freezes them). Needs Renderer::Install() for the simulation to run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class ParticleShape { Cone, Sphere };

struct Particle {
    Vector3 position{0.f};  // world space
    Vector3 velocity{0.f};
    Color color = Color::white();
    float size = 0.1f;
    float lifetime = 1.f;   // total
    float remaining = 1.f;  // seconds left
};

class ParticleSystem : public Behaviour {
public:
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.15f;
    Color startColor = Color::white();
    // Faded to at the end of a particle's life (alpha too).
    Color endColor = Color(1.f, 1.f, 1.f, 0.f);
    float endSizeFactor = 1.f;
    // Multiples of the world's gravity (9.81 down).
    float gravityModifier = 0.f;
    // Particles per second while playing.
    float rateOverTime = 10.f;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.f;   // cone half-angle in degrees, around the object's +y
    float shapeRadius = 0.1f;  // start positions spread within this radius
    int maxParticles = 200;
    bool playOnAwake = true;
    bool looping = true;
    // Seconds of emission before a non-looping system stops by itself.
    float duration = 1.f;

    void Emit(int count);
    void Play();
    void Stop();  // stops emitting; living particles run out
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by `dt` seconds: ages, moves and emits.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<ParticleSystem*>& all();
    // Advances every enabled system by the frame's scaled time.
    static void SimulateAll();

private:
    float random01();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitCarry_ = 0.f;
    float playTime_ = 0.f;
    // Its own generator, so effects never shift the game's random sequence.
    std::uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace engine
