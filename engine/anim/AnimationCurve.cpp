/*
 * Stores keys sorted by strictly increasing time, with a parallel list of flags saying which keys
 * have automatic tangents. Insertions and removals change both lists together and then recompute
 * those tangents. Evaluate relies on that order to find the two keys around a time and blends them
 * with the cubic Hermite weights. The static builders produce ordinary two-key curves with fixed
 * tangents.
 */
#include "engine/anim/AnimationCurve.h"

#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    // Listed keys keep their own tangents and may come in any order; of two with the same time,
    // the first one stays.
    for (const Keyframe& k : keys) insert(k, false);
}

int AnimationCurve::AddKey(float time, float value) {
    return insert({time, value, 0.f, 0.f}, true);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    return insert(key, false);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
    // Must mirror the erase above, or the flags after this index would describe the wrong keys.
    smooth_.erase(smooth_.begin() + index);
    smoothTangents();
}

int AnimationCurve::insert(const Keyframe& key, bool smooth) {
    // A NaN time has no place in the order, and an infinite one would make the segment length
    // infinite.
    if (!std::isfinite(key.time)) return -1;
    std::size_t i = 0;
    while (i < keys_.size() && keys_[i].time < key.time) ++i;
    // Refusing equal times keeps the segment length that Evaluate divides by above zero.
    if (i < keys_.size() && keys_[i].time == key.time) return -1;
    keys_.insert(keys_.begin() + static_cast<long>(i), key);
    smooth_.insert(smooth_.begin() + static_cast<long>(i), smooth);
    smoothTangents();
    return static_cast<int>(i);
}

// An inner key takes the slope between its two neighbours; an end key the slope towards its
// only neighbour, so two smooth keys make a straight line.
void AnimationCurve::smoothTangents() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!smooth_[i]) continue;
        // At either end the missing neighbour is replaced by the key itself. For keys (0,0),
        // (1,1), (3,6) the slopes come out as 1, 2 and 2.5, and a lone key gets 0.
        const Keyframe& a = keys_[i > 0 ? i - 1 : i];
        const Keyframe& b = keys_[i + 1 < n ? i + 1 : i];
        const float slope = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A time strictly between the first and last key implies at least two keys, so the search can
    // start at 1 and stops at the last key at the latest.
    std::size_t i = 1;
    while (keys_[i].time < time) ++i;
    const Keyframe& k0 = keys_[i - 1];
    const Keyframe& k1 = keys_[i];
    // An infinite tangent would turn the sum below into infinity or NaN, so the segment holds its
    // earlier value.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // The two value weights add up to 1. Halfway, they are 0.5 each and the tangent weights are
    // 0.125 and -0.125. Tangents are multiplied by dt because they are slopes per unit of time,
    // while s runs from 0 to 1.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Avoids dividing by zero; Constant then refuses its second key, leaving a single key of value
    // v1.
    if (t1 == t0) return Constant(t0, t1, v1);
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t1 == t0) return Constant(t0, t1, v1);
    // Zero tangents reduce the spline to 3s² - 2s³: a quarter of the way along, about 0.16 of the
    // change is done.
    return AnimationCurve{{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    AnimationCurve c{{t0, value, 0.f, 0.f}};
    c.AddKey(Keyframe{t1, value, 0.f, 0.f});
    return c;
}

}  // namespace engine
