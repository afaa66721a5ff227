/*
 * Keeps named clips in a map and poses the model from their times. Play and Stop only change the
 * playing flags. LateUpdate moves the times of playing clips on, ends finished Once clips, and
 * then has Sample call the pose functions. A clip is due for posing when it plays or when its time
 * differs from the time recorded at its last pose, which is how a plain write to a state's time
 * reaches the model.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace engine {

void Animation::AddClip(const std::string& name, float length, PoseFn poseFn, WrapMode wrap) {
    Clip c;
    c.state.name = name;
    // Negative and NaN lengths both become 0, for which poseTime gives time 0.
    c.state.length = length > 0.f ? length : 0.f;
    c.state.wrapMode = wrap;
    c.pose = std::move(poseFn);
    // Adding a name again replaces pose and state together: the time returns to 0 and the clip no
    // longer plays.
    clips_[name] = std::move(c);
    if (clip.empty()) clip = name;
}

AnimationState* Animation::GetState(const std::string& name) {
    const auto it = clips_.find(name);
    // The pointer survives later AddClip calls, because map nodes do not move.
    return it != clips_.end() ? &it->second.state : nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = GetState(name)) return *s;
    Debug::LogError("Animation on '" + (gameObject() ? gameObject()->name() : std::string()) + "': no clip '" + name +
                    "'");
    // Cleared on each miss, so values written through an earlier unknown name do not carry over.
    scratch_ = AnimationState{};
    return scratch_;
}

void Animation::SetTime(const std::string& name, float time) {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        (*this)[name];  // reports the unknown clip
        return;
    }
    it->second.state.time = time;
    // Also records the time as posed, so a stopped clip is not posed again by the next Sample.
    pose(it->second);
}

bool Animation::Play(const std::string& name) {
    const std::string& which = name.empty() ? clip : name;
    AnimationState* s = GetState(which);
    if (!s) {
        Debug::LogWarning("Animation: no clip '" + which + "' to play");
        return false;
    }
    // Runs only after the lookup succeeded, so a failed Play leaves the current clip running.
    for (auto& [n, c] : clips_) c.state.playing = false;
    // A clip that ran to its end starts over.
    if (s->wrapMode == WrapMode::Once && s->time >= s->length) s->time = 0.f;
    s->playing = true;
    return true;
}

void Animation::Stop(const std::string& name) {
    for (auto& [n, c] : clips_)
        if (name.empty() || n == name) c.state.playing = false;
}

bool Animation::IsPlaying(const std::string& name) const {
    const auto it = clips_.find(name);
    return it != clips_.end() && it->second.state.playing;
}

bool Animation::isPlaying() const {
    for (const auto& [n, c] : clips_)
        if (c.state.playing) return true;
    return false;
}

// Folds the free-running time into the clip without changing the state. With length 2 and time
// 2.5, Loop gives 0.5, PingPong 1.5, and Once or ClampForever 2.
float Animation::poseTime(const AnimationState& s) const {
    if (s.length <= 0.f) return 0.f;
    switch (s.wrapMode) {
        case WrapMode::Loop:
            return Mathf::Repeat(s.time, s.length);
        case WrapMode::PingPong:
            return Mathf::PingPong(s.time, s.length);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return Mathf::Clamp(s.time, 0.f, s.length);
    }
    return s.time;
}

void Animation::Sample() {
    // Returning before pose() keeps a changed time pending until there is an object to pose.
    if (!gameObject()) return;
    for (auto& [n, c] : clips_) {
        if (c.state.time != c.state.sampled_ || c.state.playing) pose(c);
    }
}

void Animation::pose(Clip& c) {
    // Stores the raw time, not the wrapped one, since Sample compares it with the raw time.
    c.state.sampled_ = c.state.time;
    if (c.pose && gameObject()) c.pose(transform(), poseTime(c.state));
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::LateUpdate() {
    const float dt = Time::deltaTime();
    for (auto& [n, c] : clips_) {
        AnimationState& s = c.state;
        if (!s.playing) continue;
        s.time += dt * s.speed;
        // With length 1, time 0.95 and a step of 0.1, the time reaches 1.05 and is set back to 1.
        // The test below 0 ends clips played with a negative speed.
        if (s.wrapMode == WrapMode::Once && (s.time >= s.length || s.time < 0.f)) {
            s.time = Mathf::Clamp(s.time, 0.f, s.length);
            s.playing = false;
            pose(c);  // the last pose, once
        }
    }
    Sample();
}

}  // namespace engine
