#include "game/fishing/BoatShaker.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void BoatShaker::Start() {
    engine::Transform* t = transform();
    const float startY = t->localPosition().y;
    const engine::Vector3 startEuler = t->localEulerAngles();
    // The right direction's components are added as degrees: a tilt about the boat's own side.
    const engine::Vector3 tilt = startEuler + deltaRot * t->right();
    engine::Tweens::MoveLocalY(t, startY + deltaYPos, duration).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::RotateLocalEuler(t, tilt, duration).SetLoops(-1, engine::LoopType::Yoyo);
}
