// engine::AnimationCurve: a keyframed curve of one float over time. Between two keys it follows
// the cubic Hermite spline of their values and tangents; before the first key it holds the
// first value and after the last key the last value.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key (an infinite tangent steps)
    float outTangent = 0.f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Inserts a key in time order; returns its index, or -1 when a key already sits at that
    // time. A key added by time and value gets smooth tangents that follow its neighbours (and
    // keeps them up to date as keys are added around it).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[index]; }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends: slow, fast, slow.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // `value` over [t0, t1] (and everywhere else).
    static AnimationCurve Constant(float t0, float t1, float value);

private:
    int insert(const Keyframe& key, bool smooth);
    void smoothTangents();

    std::vector<Keyframe> keys_;
    std::vector<bool> smooth_;  // per key: tangents follow the neighbours
};

}  // namespace engine
