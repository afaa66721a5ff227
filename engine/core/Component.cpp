/*
 * Implements a component's routines, delayed calls and on/off switch. The component keeps little
 * of this itself: it adds entries to the shared Lifecycle lists, tagged with its pointer and its
 * life() token, and Lifecycle acts on them during the frame. Cancelling and querying therefore
 * scan those lists for the owner, and the destructor ends with Lifecycle::Forget.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    GameObject::hierarchyChanged();
    Lifecycle::Forget(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
// Unlike transform(), this and CompareTag need an owning object; gameObject_ is used without a
// test.
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

void Component::destroyRequested() {}

// Runs the body at once, up to its first wait, before returning to the caller.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("StartRoutine on inactive object '" + (gameObject_ ? gameObject_->name() : "") + "'");
        return {};
    }
    hadRoutines_ = true;
    auto handle = routine.release();
    auto state = std::make_shared<detail::RoutineState>();
    handle.promise().state = state;
    state->current = handle;
    Lifecycle::routines.push_back({this, life(), state, handle});
    state->running = true;
    state->current.resume();
    state->running = false;
    // A body that stopped itself is also freed here, since a coroutine may be destroyed only while
    // suspended, so after resume() has returned.
    if (state->done || state->stopped) {
        // Finished before its first wait: free it now (the entry may have moved, find it).
        for (auto& e : Lifecycle::routines)
            if (e.state == state) {
                Lifecycle::FinishRoutine(e);
                break;
            }
    }
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // The handle does not keep the state alive; once that is gone, stopping does nothing.
    if (auto s = handle.state().lock()) Lifecycle::StopRoutine(s);
}

void Component::StopAllRoutines() {
    Lifecycle::StopRoutinesOf(this);
}

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
    // Registering a name again replaces its function.
    methods_[name] = std::move(fn);
}

void Component::Invoke(const std::string& name, float seconds) {
    hadInvokes_ = true;
    // The due time is fixed now: 2 seconds asked for at time 10 gives 12.
    Lifecycle::invokes.push_back({this, life(), name, Time::time() + seconds, 0.f, nullptr});
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
    hadInvokes_ = true;
    Lifecycle::invokes.push_back({this, life(), name, Time::time() + seconds, 0.f, std::move(fn)});
}

// A rate of 0 or less is stored as 0, the value Invoke uses, so the entry equals a single call.
void Component::InvokeRepeating(const std::string& name, float seconds, float repeatRate) {
    hadInvokes_ = true;
    Lifecycle::invokes.push_back(
        {this, life(), name, Time::time() + seconds, repeatRate > 0 ? repeatRate : 0.f, nullptr});
}

void Component::CancelInvoke(const std::string& name) {
    // Entries are marked, not erased, so cancelling does not shift the list.
    for (auto& e : Lifecycle::invokes)
        if (e.owner == this && e.name == name) e.dead = true;
}

void Component::CancelInvoke() {
    for (auto& e : Lifecycle::invokes)
        if (e.owner == this) e.dead = true;
}

bool Component::IsInvoking(const std::string& name) const {
    for (auto& e : Lifecycle::invokes)
        if (!e.dead && e.owner == this && e.name == name && e.life->alive) return true;
    return false;
}

bool Component::IsInvoking() const {
    for (auto& e : Lifecycle::invokes)
        if (!e.dead && e.owner == this && e.life->alive) return true;
    return false;
}

void Behaviour::setEnabled(bool e) {
    if (enabled_ == e) return;
    // Stored before Lifecycle::Enable, so isActiveAndEnabled() is already true in OnEnable;
    // AudioSource relies on that to play from there.
    enabled_ = e;
    GameObject::hierarchyChanged();
    if (!gameObject() || !gameObject()->activeInHierarchy() || !awoken()) return;
    if (e)
        Lifecycle::Enable(this);
    else if (enabledCalled_)
        Lifecycle::Disable(this);
}

}  // namespace engine
