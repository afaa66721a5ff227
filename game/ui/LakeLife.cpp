/*
 * Turns each timer event into one leap: the event picks a spot on the plane y = 0 from the main
 * camera's view, and a routine flies the fish across it over several frames. The same fish and
 * splash objects serve every leap.
 */
#include "game/ui/LakeLife.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void LakeLife::Start() {
    if (fish) fish->SetActive(false);
}

void LakeLife::OnTimerEvent(int /*eventId*/) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !fish) return;
    engine::Transform* view = camera->transform();
    // On the water ahead, a little to the right; the fish jumps across the view.
    engine::Vector3 ahead = view->forward();
    // Flattening the view direction keeps the leap at the set distance however steeply the camera
    // looks. A view straight down leaves a zero vector, which world forward replaces.
    ahead.y = 0.f;
    ahead = engine::Vec3::Normalized(ahead);
    if (ahead == engine::Vec3::zero) ahead = engine::Vec3::forward;
    const engine::Vector3 right = glm::cross(engine::Vec3::up, ahead);
    engine::Vector3 at = view->position() + ahead * distance + right * sideways;
    at.y = 0.f;
    leaps += 1;
    StartRoutine(Leap(at - right * 1.2f, at + right * 1.2f));
}

engine::Routine LakeLife::Leap(engine::Vector3 from, engine::Vector3 to) {
    engine::Transform* t = fish->transform();
    const engine::Vector3 along = engine::Vec3::Normalized(to - from);
    fish->SetActive(true);
    if (splash) {
        splash->transform()->setPosition(from);
        splash->Emit(40);
    }
    for (float s = 0.f; s < duration; s += engine::Time::deltaTime()) {
        const float u = s / duration;
        engine::Vector3 p = from + (to - from) * u;
        // A parabola that starts 0.3 below the surface and peaks at u = 0.5: with height 3 that is
        // 3 * 4 * 0.25 - 0.3 = 2.7.
        p.y = height * 4.f * u * (1.f - u) - 0.3f;
        t->setPosition(p);
        // Nose up on the way out, down on the way in.
        const float pitch = (0.5f - u) * 110.f;
        t->setRotation(engine::Quat::LookRotation(along) * engine::Quat::AngleAxis(-pitch, engine::Vec3::right));
        co_await engine::NextFrame();
    }
    if (splash) {
        splash->transform()->setPosition(to);
        splash->Emit(40);
    }
    fish->SetActive(false);
}
