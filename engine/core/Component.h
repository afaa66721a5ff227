// engine::Component: the base of every game component. The engine calls the hooks below at
// fixed moments, in this order, and guarantees:
//
//   Awake()        once, when the object is first active in a loaded scene (at the end of the
//                  scene's build, at Instantiate, at AddComponent on an active object, or at
//                  the first activation of an object built inactive). Runs even when the
//                  component is disabled.
//   OnEnable()     right after Awake, and each time the component becomes enabled on an object
//                  active in the hierarchy.
//   Start()        once, before the component's first FixedUpdate or Update, after every
//                  Awake/OnEnable of objects built in the same frame; only once enabled.
//                  Starts due together run in the order the components were enabled.
//   FixedUpdate()  each fixed step of 0.02 s of scaled time (none while the time scale is 0);
//                  physics steps right after, then OnTriggerEnter/Exit and OnCollisionEnter.
//   Update()       each frame; then routines and delayed calls that are due; then tweens.
//   LateUpdate()   each frame, after tweens; then UI layout and pointer events; then drawing.
//   OnDisable()    when the component is disabled or its object deactivated, and before
//                  OnDestroy.
//   OnDestroy()    at the end of the frame in which Destroy was called (children first), or
//                  when the scene unloads; only for components that had their Awake.
//   OnApplicationPause(bool) / OnApplicationQuit()  on focus loss or resume / on quit.
//
// Only enabled components on active objects get FixedUpdate, Update, LateUpdate and the
// physics callbacks. Routines stop when the object is deactivated or destroyed; delayed calls
// (Invoke) stop only when it is destroyed.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

namespace detail {
enum Callback : unsigned {
    kUpdate = 1u << 0,
    kFixedUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
};
}  // namespace detail

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // Behaviours can be switched off; plain components are always enabled.
    virtual bool enabled() const { return true; }
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Hooks (see the order above). Public so that the engine can tell which ones a class has.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

    // Routines. Only valid while the object is active; starting one on an inactive object
    // logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by name, in scaled time. A name refers to a method registered with
    // RegisterMethod (usually in the constructor) or is given its function directly.
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void Invoke(const std::string& name, float seconds);
    void Invoke(const std::string& name, float seconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float seconds, float repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Engine bookkeeping.
    unsigned callbackMask() const { return callbacks_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    void destroyRequested() override;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Behaviour;
    friend struct Lifecycle;

    GameObject* gameObject_ = nullptr;
    unsigned callbacks_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not since
    bool hadRoutines_ = false;    // so freeing a component skips the scans when it never used them
    bool hadInvokes_ = false;
    // Where this component sits in the per-frame lists (Update, FixedUpdate, LateUpdate) and in
    // the Start queue, so that removing it does not search them.
    int listSlot_[3] = {-1, -1, -1};
    int startSlot_ = -1;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const override { return enabled_; }
    void setEnabled(bool e);

private:
    bool enabled_ = true;
};

// Detects at compile time which per-frame hooks a component class overrides, so the engine only
// calls those. A hook the class has made private or protected cannot be inspected from here; it
// is then called anyway (a virtual call of the base hook is harmless).
template <class T>
constexpr unsigned CallbackMaskOf() {
    unsigned m = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= detail::kUpdate;
    } else {
        m |= detail::kUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= detail::kFixedUpdate;
    } else {
        m |= detail::kFixedUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= detail::kLateUpdate;
    } else {
        m |= detail::kLateUpdate;
    }
    return m;
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
// Inline: the frame loops ask it of every component every frame.
inline bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && enabled();
}
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine
