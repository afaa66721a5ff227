/*
 * Clamps progress to 0..1, then evaluates the chosen curve as a plain formula with no stored
 * state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {

namespace {
// Sets the depth of the Back curves' swing: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas joined at height 1. As n is d squared, the first reaches 1 at t = 1/d. Each later
// one is shifted to its own low point, and at t = 1 the last gives 0.015625 + 0.984375 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the midpoint, so there is no jump.
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 1.f - t;
            return 1.f - 4.f * u * u * u;
        }
        case Ease::InSine:
            return 1.f - std::cos(t * Mathf::PI / 2.f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2.f);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(t * Mathf::PI));
        case Ease::InBack:
            return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.f;
            // InBack turned around: u runs from -1 to 0, giving 0 at the start and 1 at the end.
            return 1.f + u * u * ((kBack + 1.f) * u + kBack);
        }
        case Ease::OutBounce:
            return outBounce(t);
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

}  // namespace engine
