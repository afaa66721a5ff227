/*
 * Scales each frame's turn by the frame's duration, so the speed does not depend on frame rate.
 */
#include "game/shop/Turntable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Turntable::Update() {
    engine::Transform* t = transform();
    t->setLocalRotation(engine::Quat::AngleAxis(degreesPerSecond * engine::Time::deltaTime(), engine::Vec3::up) *
                        t->localRotation());
}
