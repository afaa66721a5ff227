// Easing curves for tweens: each maps linear progress 0..1 to eased progress (0 at 0, 1 at 1;
// the Back curves overshoot on the way).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

// Eased progress for linear progress `t` (clamped to 0..1 first).
float EaseValue(Ease ease, float t);

}  // namespace engine
