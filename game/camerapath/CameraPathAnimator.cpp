#include "game/camerapath/CameraPathAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CameraPathAnimator::Awake() {
    // The points live in this object's space unless the scene gave the path another owner.
    if (!CameraPathAnimatorLibrary.OwnTransform) CameraPathAnimatorLibrary.OwnTransform = gameObject()->transform();
}

void CameraPathAnimator::Start() {
    CameraPathAnimatorLibrary.Start();
}

void CameraPathAnimator::Update() {
    CameraPathAnimatorLibrary.FrameStep(engine::Time::deltaTime());
}
