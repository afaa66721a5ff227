// engine::Animation: named clips of procedural poses whose time can be set or played. A clip
// is a length in seconds and a pose function of the model's root and the clip time; setting a
// state's time poses the model (SetTime at once, `anim["clip"].time = t` at the next LateUpdate),
// and playing clips advance in scaled time.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Once: stops at the end, holding the last pose. Loop: starts over. PingPong: back and forth.
// ClampForever: plays on, holding the last pose.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// The playing state of one clip.
struct AnimationState {
    std::string name;
    float length = 0.f;
    float time = 0.f;  // seconds; a looping clip keeps counting, the pose wraps
    float speed = 1.f;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;

    float normalizedTime() const { return length > 0.f ? time / length : 0.f; }
    void setNormalizedTime(float t) { time = t * length; }

private:
    friend class Animation;
    float sampled_ = 0.f;  // the time last posed; a clip never touched poses nothing
};

class Animation : public Behaviour {
public:
    using PoseFn = std::function<void(Transform* root, float time)>;

    // The first clip added becomes the default clip (`clip`) unless one is named.
    void AddClip(const std::string& name, float length, PoseFn poseFn, WrapMode wrap = WrapMode::Once);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    AnimationState* GetState(const std::string& name);
    // The state of clip `name`; an unknown name logs an error and gives a scratch state that
    // poses nothing.
    AnimationState& operator[](const std::string& name);

    // Sets the clip's time in seconds and poses the model at once.
    void SetTime(const std::string& name, float time);
    // Plays a clip from where its time stands (the default clip when `name` is empty); other
    // clips stop. False for an unknown clip.
    bool Play(const std::string& name = "");
    // Stops one clip (every clip when `name` is empty); the pose stays where it is.
    void Stop(const std::string& name = "");
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Poses every playing clip and every clip whose time changed since it was last posed.
    void Sample();

    void Start() override;
    void LateUpdate() override;

    std::string clip;                // the default clip
    bool playAutomatically = false;  // plays the default clip when the component starts

private:
    struct Clip {
        AnimationState state;
        PoseFn pose;
    };
    float poseTime(const AnimationState& s) const;
    void pose(Clip& c);

    std::map<std::string, Clip> clips_;
    AnimationState scratch_;
};

}  // namespace engine
