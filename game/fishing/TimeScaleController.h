// TimeScaleController: the game scene's one keeper of the global time scale — pause (0) and the
// running scale (1, or 0.5 during the reel-in's slow motion) that a pause returns to, with the
// slow-motion screen effect shown while the running scale is below 1.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TimeScaleController : public engine::Component {
public:
    static inline engine::Ref<TimeScaleController> instance;

    float curtentTimeScale = 1.f;  // the scale in force (0 while paused)
    // The running scale a pause returns to. Public: the rig and the tutorial write it directly.
    float tempTimeScale = 1.f;
    engine::Ref<engine::GameObject> slowMotionScreenEffectGO;

    // true: the engine's time scale and curtentTimeScale go to 0; false: both to tempTimeScale.
    void SetPause(bool isSet);
    // Remembers the running scale; nothing changes until ApplyTempTimeScale or a pause ends.
    void SetTempTimeScale(float f);
    // Puts the running scale in force and shows the slow-motion effect exactly when it is below
    // 1. curtentTimeScale is left as it is.
    void ApplyTempTimeScale();

    void Awake() override;
    void OnDestroy() override;
};
