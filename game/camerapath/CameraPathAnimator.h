// CameraPathAnimator: the scene component that plays a camera path. It owns the path and its
// player (CameraPathAnimatorLibrary) and runs them at the engine's moments: the start step when
// it starts, one playback frame each frame in scaled time.
#pragma once

#include "engine/core/Component.h"
#include "game/camerapath/CameraPathAnimatorLibrary.h"

class CameraPathAnimator : public engine::Component {
public:
    ::CameraPathAnimatorLibrary CameraPathAnimatorLibrary;

    // The token takes the handler off again.
    engine::EventToken AddTimerEvent(TimerEventHandler eventHandler) {
        return CameraPathAnimatorLibrary.AddTimerEvent(std::move(eventHandler));
    }
    bool RemoveTimerEvent(engine::EventToken eventHandler) {
        return CameraPathAnimatorLibrary.RemoveTimerEvent(eventHandler);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
};
