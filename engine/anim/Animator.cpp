/*
 * Runs a state machine whose current state and normalised time choose the pose. Each Step enters
 * the default state if none is current, takes at most one transition, adds the time, follows
 * finished states into their successors and finally poses the state it ended on. Transitions are
 * tried in the order they were added, so earlier ones win. Play bypasses the transitions but
 * enters and poses through the same two helpers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void Animator::AddState(const std::string& name, float duration, PoseFn pose, const std::string& next, bool loop) {
    states_[name] = State{duration, std::move(pose), next, loop};
    if (default_.empty()) default_ = name;
}

void Animator::SetDefaultState(const std::string& name) {
    // Not checked here, so it may name a state added later. It matters only until a first state is
    // entered; Step does nothing while the name is unknown.
    default_ = name;
}

void Animator::AddTransition(const std::string& trigger, const std::string& toState, const std::string& fromState) {
    transitions_.push_back({trigger, nullptr, fromState, toState});
}

void Animator::AddConditionTransition(const std::string& fromState, const std::string& toState, Condition when) {
    // The empty trigger marks this as a condition entry for takeTransition, which calls the
    // condition without a null test; hence null ones are dropped here.
    if (when) transitions_.push_back({"", std::move(when), fromState, toState});
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::GetTrigger(const std::string& name) const {
    return triggers_.count(name) != 0;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.f;
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!HasState(state)) {
        Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) + "': no state '" +
                          state + "'");
        return;
    }
    enter(state, normalizedTime);
    pose();
}

void Animator::enter(const std::string& name, float normalized) {
    current_ = name;
    // Only the lower bound is enforced; a value above 1 is resolved by the next Step as overshoot.
    normalized_ = normalized < 0.f ? 0.f : normalized;
    // Raised after both fields are set, so listeners already see the new state.
    stateEntered.Invoke(name);
}

void Animator::pose() {
    const auto it = states_.find(current_);
    if (it != states_.end() && it->second.pose && gameObject()) it->second.pose(transform(), normalized_);
}

bool Animator::takeTransition() {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.trigger.empty()) {
            // Skipping the current state keeps a condition that stays true from restarting it on
            // each step. A trigger has no such test and can restart its state.
            if (t.to == current_ || !t.when(*this)) continue;
        } else if (!GetTrigger(t.trigger)) {
            continue;
        }
        if (!HasState(t.to)) {
            Debug::LogWarning("Animator: transition to unknown state '" + t.to + "'");
            // Using up the trigger keeps this warning from repeating on later steps.
            if (!t.trigger.empty()) triggers_.erase(t.trigger);
            continue;
        }
        // Cleared before entering, so a trigger set by a stateEntered listener is kept for a later
        // step.
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        enter(t.to, 0.f);
        return true;
    }
    return false;
}

void Animator::Step(float dt) {
    if (current_.empty()) {
        if (default_.empty() || !HasState(default_)) return;
        enter(default_, 0.f);
    }
    takeTransition();

    // Carry time over into the states that follow, a few hops at most, so a chain of zero-length
    // states cannot hold the frame.
    float seconds = dt * speed;
    for (int hop = 0; hop < 8; ++hop) {
        const State& s = states_.at(current_);
        if (s.duration > 0.f) {
            // The lower limit holds a state at its start when speed is negative.
            normalized_ = std::max(normalized_ + seconds / s.duration, 0.f);
            seconds = 0.f;
        } else {
            // A zero-length state counts as finished at once, even with loop set, and leaves the
            // remaining seconds untouched for its successor.
            normalized_ = 1.f;
        }
        if (normalized_ < 1.f) break;
        if (s.loop && s.duration > 0.f) {
            // Keeps the overshoot: 1.25 becomes 0.25, and exactly 1 becomes 0.
            normalized_ -= std::floor(normalized_);
            break;
        }
        if (s.next.empty() || !HasState(s.next)) {
            normalized_ = 1.f;
            break;
        }
        // Turns the overshoot back into seconds, since the next state may have another duration.
        // At 0.9 of a 0.5 s state, a step of 0.1 s gives 1.1, so 0.05 s carries over.
        if (s.duration > 0.f) seconds = (normalized_ - 1.f) * s.duration;
        enter(s.next, 0.f);
    }
    // States passed through in the hops raise stateEntered but are not posed.
    pose();
}

}  // namespace engine
