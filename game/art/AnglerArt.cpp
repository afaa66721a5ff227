#include "game/art/AnglerArt.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;
using engine::Vector3;

namespace {

Matrix4 TRS(const Vector3& p, const engine::Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

float ease(float a, float b, float t) {
    return Mathf::SmoothStep(a, b, t);
}

// Held out over the water after the cast.
constexpr float kOutPitch = 22.f;

// A forearm from the wrist back along `dir`, sleeve and cuff.
void addForearm(Mesh& m, const Vector3& wrist, const Vector3& dir, float len) {
    const engine::Quaternion q = Quat::LookRotation(dir) * Quat::AngleAxis(90.f, Vec3::right);
    const Color skin = ArtKit::Rgb(206, 148, 110), sleeve = ArtKit::Rgb(48, 86, 128), cuff = ArtKit::Rgb(36, 40, 46);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.026f, 0.03f, 0.07f, 7), TRS(wrist + dir * 0.035f, q), skin, 0.04f, 1u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.04f, 0.04f, 0.04f, 7), TRS(wrist + dir * 0.08f, q), cuff, 0.04f, 2u);
    ArtKit::AddSolid(m, MeshBuilder::Cylinder(0.043f, 0.055f, len, 7), TRS(wrist + dir * (0.1f + len * 0.5f), q),
                     sleeve, 0.06f, 3u);
}

// A fist closed round the rod (or the reel knob) at `at`.
void addFist(Mesh& m, const Vector3& at, const Vector3& scale) {
    const Color skin = ArtKit::Rgb(206, 148, 110);
    ArtKit::AddFaceted(m, ArtKit::Rock(0.045f, 5u, 7, 5), TRS(at, Quat::identity, scale),
                       [&](const Vector3& c, const Vector3& n) {
                           return ArtKit::Shade(skin, (n.y > 0.3f ? 1.04f : 0.94f) * ArtKit::Jitter(c, 0.04f, 6u));
                       });
}

}  // namespace

Mesh AnglerArt::BuildArmsMesh() {
    Mesh m;
    // Right hand round the grip above the reel seat, left hand on the reel's knob.
    addFist(m, {0.f, -0.004f, -0.05f}, {0.95f, 1.05f, 1.35f});
    addForearm(m, {0.018f, -0.03f, -0.1f}, Vec3::Normalized({0.18f, -0.45f, -1.f}), 0.42f);
    addFist(m, {-0.085f, -0.085f, 0.03f}, {0.85f, 0.95f, 1.05f});
    addForearm(m, {-0.1f, -0.11f, 0.0f}, Vec3::Normalized({-0.75f, -0.55f, -0.7f}), 0.42f);
    m.name = "Arms";
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> AnglerArt::ArmsMesh() {
    return ArtKit::Cached("arms", [] { return BuildArmsMesh(); });
}

engine::GameObject* AnglerArt::BuildArms(engine::GameObject* rodMount) {
    return ArtKit::MeshObject("Arms", ArmsMesh(), ArtKit::VertexColorMaterial(), rodMount);
}

Vector3 AnglerArt::CastOffset(float t) {
    t = Mathf::Clamp01(t);
    if (t < 0.45f) {  // back swing: the tip goes up over the shoulder
        const float u = ease(0.f, 1.f, t / 0.45f);
        return {-55.f * u, -4.f * u, -0.08f * u};
    }
    if (t < 0.8f) {  // forward swing, fast, through to past the water line
        const float u = ease(0.f, 1.f, (t - 0.45f) / 0.35f);
        return {Mathf::Lerp(-55.f, 38.f, u), Mathf::Lerp(-4.f, 2.f, u), Mathf::Lerp(-0.08f, 0.1f, u)};
    }
    const float u = ease(0.f, 1.f, (t - 0.8f) / 0.2f);  // follow-through settling towards the water
    return {Mathf::Lerp(38.f, kOutPitch, u), Mathf::Lerp(2.f, 0.f, u), Mathf::Lerp(0.1f, 0.05f, u)};
}

Vector3 AnglerArt::OutOffset(float t) {
    const float a = Mathf::PI * 2.f * t;
    return {kOutPitch + 1.5f * std::sin(a), 0.8f * std::sin(a * 2.f), 0.05f};
}

Vector3 AnglerArt::ReelOffset(float t) {
    t = Mathf::Clamp01(t);
    // Lift the rod from the water, reel with a rhythmic dip, and settle back to rest at the end.
    const float lift = ease(0.f, 1.f, t / 0.2f);
    const float settle = ease(0.f, 1.f, (t - 0.82f) / 0.18f);
    const float dip = 5.f * std::fabs(std::sin(Mathf::PI * 6.f * t)) * (1.f - settle);
    const float pitch = Mathf::Lerp(kOutPitch, -16.f, lift) + dip;
    const float crank = 1.8f * std::sin(Mathf::PI * 2.f * 8.f * t) * lift * (1.f - settle);
    return {pitch * (1.f - settle), crank, Mathf::Lerp(0.05f, -0.03f, lift) * (1.f - settle)};
}

Vector3 AnglerArt::IdleOffset(float t) {
    const float a = Mathf::PI * 2.f * t;
    return {1.2f * std::sin(a), 0.6f * std::sin(a + 1.f), 0.004f * std::sin(a * 2.f)};
}

void AnglerArt::SetupAnglerAnimator(engine::Animator& animator, engine::Transform* rodMount) {
    const engine::Ref<engine::Transform> mount(rodMount);
    const Vector3 restPos = rodMount ? rodMount->localPosition() : Vec3::zero;
    const engine::Quaternion restRot = rodMount ? rodMount->localRotation() : Quat::identity;
    auto poser = [mount, restPos, restRot](Vector3 (*offset)(float)) {
        return [mount, restPos, restRot, offset](engine::Transform*, float t) {
            engine::Transform* m = mount.get();
            if (!m) return;
            const Vector3 o = offset(t);
            m->setLocalRotation(restRot * Quat::Euler(o.x, 0.f, o.y));
            // Pushed along the mount's own forward, so the hands travel with the swing.
            m->setLocalPosition(restPos + restRot * Vector3{0.f, 0.f, o.z});
        };
    };
    animator.AddState("Idle", 4.f, poser(&AnglerArt::IdleOffset), "", true);
    animator.AddState("Fishing", kCastSeconds, poser(&AnglerArt::CastOffset), "Out");
    animator.AddState("Out", 2.4f, poser(&AnglerArt::OutOffset), "", true);
    animator.AddState("EndFishing", kReelSeconds, poser(&AnglerArt::ReelOffset), "Idle");
    animator.SetDefaultState("Idle");
    animator.AddTransition("Fishing", "Fishing");
    animator.AddTransition("EndFishing", "EndFishing");
}

}  // namespace game::art
