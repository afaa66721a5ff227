// engine::Animator: a state machine of procedural poses. The game registers states (a duration,
// a pose function of the model's root and the state's normalised time 0..1, and the state that
// follows when it ends) and transitions (a trigger name, or a condition on the parameters, that
// moves to a state). Triggers stay set until a transition takes them. The machine steps in
// LateUpdate, in scaled time × `speed`; the first state registered is where it starts.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine {

class Transform;

class Animator : public Behaviour {
public:
    using PoseFn = std::function<void(Transform* root, float normalizedTime)>;
    using Condition = std::function<bool(const Animator&)>;

    // With `loop` the state repeats; otherwise it moves on to `next` when done, or holds its
    // last pose when `next` is empty.
    void AddState(const std::string& name, float duration, PoseFn pose, const std::string& next = "",
                  bool loop = false);
    void SetDefaultState(const std::string& name);
    // `trigger` moves to `toState` from `fromState` (from any state when empty).
    void AddTransition(const std::string& trigger, const std::string& toState, const std::string& fromState = "");
    // Moves from `fromState` (any state when empty) to `toState` whenever `when` holds; the
    // state does not restart itself.
    void AddConditionTransition(const std::string& fromState, const std::string& toState, Condition when);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;

    // Enters `state` at once (posing it there), whatever the transitions say.
    void Play(const std::string& state, float normalizedTime = 0.f);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    // 0..1 through the current state (looping states wrap back to 0).
    float normalizedTime() const { return normalized_; }
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }

    // Advances the machine by `dt` seconds (LateUpdate passes the frame's scaled time).
    void Step(float dt);
    void LateUpdate() override { Step(Time::deltaTime()); }

    float speed = 1.f;
    // Raised with the state's name each time a state is entered.
    Event<const std::string&> stateEntered;

private:
    struct State {
        float duration = 0.f;
        PoseFn pose;
        std::string next;
        bool loop = false;
    };
    struct Transition {
        std::string trigger;  // empty for a condition
        Condition when;
        std::string from, to;
    };

    void enter(const std::string& name, float normalized);
    void pose();
    bool takeTransition();

    std::unordered_map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::unordered_map<std::string, bool> triggers_;
    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
    std::string default_;
    std::string current_;
    float normalized_ = 0.f;
};

}  // namespace engine
