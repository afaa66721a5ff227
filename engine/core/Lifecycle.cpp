/*
 * Runs the component hooks in order: Awake, OnEnable, Start, the per-frame updates, then OnDisable
 * and OnDestroy, and also steps routines and delayed invokes. Register files a component in the
 * update lists, Enable queues its Start, and the Run functions walk those lists once per call.
 * Hooks can add, remove or stop things while a walk is in progress, so removed entries are nulled
 * or marked dead and cleaned up afterwards. WakeTree and DeactivateTree apply activation to a
 * subtree, and TearDownScene ends a scene.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Set when a list holds a removed entry, so lists are compacted only when they must be.
bool listsHaveHoles = false;

// The order here has to match kListBits and the indexes of listSlot_.
std::vector<Component*>* frameList(int k) {
    static std::vector<Component*>* lists[] = {&Lifecycle::updaters, &Lifecycle::fixedUpdaters,
                                               &Lifecycle::lateUpdaters};
    return lists[k];
}
constexpr unsigned kListBits[] = {detail::kUpdate, detail::kFixedUpdate, detail::kLateUpdate};
}  // namespace

void Lifecycle::Register(Component* c) {
    for (int k = 0; k < 3; ++k)
        if (c->callbacks_ & kListBits[k]) {
            auto& list = *frameList(k);
            c->listSlot_[k] = static_cast<int>(list.size());
            list.push_back(c);
        }
}

// Blanks the component's list entries instead of erasing them, so a loop that is walking the same
// list by index keeps its place.
void Lifecycle::Forget(Component* c) {
    // The slot is checked against the list: Clear() may have emptied the lists under it.
    auto drop = [c](std::vector<Component*>& list, int& slot) {
        if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == c) list[slot] = nullptr;
        slot = -1;
    };
    for (int k = 0; k < 3; ++k)
        if (c->listSlot_[k] >= 0) {
            drop(*frameList(k), c->listSlot_[k]);
            listsHaveHoles = true;
        }
    if (c->startQueued_) drop(startQueue, c->startSlot_);
    StopRoutinesOf(c);
    if (c->hadInvokes_)
        for (auto& e : invokes)
            if (e.owner == c) e.dead = true;
}

// Shifts live entries down in order and updates their slots: [A, null, B] becomes [A, B] and B
// moves from slot 2 to 1. It must not run during runList, which fixes its length beforehand.
void Lifecycle::CompactLists() {
    if (!listsHaveHoles) return;
    for (int k = 0; k < 3; ++k) {
        auto& list = *frameList(k);
        std::size_t j = 0;
        for (Component* c : list)
            if (c) {
                c->listSlot_[k] = static_cast<int>(j);
                list[j++] = c;
            }
        list.resize(j);
    }
    listsHaveHoles = false;
}

bool Lifecycle::CanWake(const GameObject* go) {
    return deferDepth == 0 && go->activeInHierarchy() && go->scene() && go->scene()->isLoaded();
}

void Lifecycle::Enable(Component* c) {
    GameObject::hierarchyChanged();
    // Set before the hook, so a nested wake does not call OnEnable twice.
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        c->startSlot_ = static_cast<int>(startQueue.size());
        startQueue.push_back(c);
    }
}

void Lifecycle::Disable(Component* c) {
    GameObject::hierarchyChanged();
    c->enabledCalled_ = false;
    c->OnDisable();
}

void Lifecycle::WakeTree(GameObject* go) {
    if (!CanWake(go)) return;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        // An earlier Awake or OnEnable may have deactivated this object, and the rest then waits
        // for the next activation.
        if (!go->activeInHierarchy()) return;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled() && go->activeInHierarchy() && !c->enabledCalled_) Enable(c);
    }
    std::vector<GameObject*> kids;
    kids.reserve(go->children_.size());
    for (auto& ch : go->children_) kids.push_back(ch.get());
    // Shared flag that can still be read if a child's hook frees this object.
    const auto alive = go->life();
    for (GameObject* k : kids) {
        if (!alive->alive) return;
        WakeTree(k);
    }
}

// Ends routines as well as disabling, but pending invokes are left in place.
void Lifecycle::DeactivateTree(GameObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        StopRoutinesOf(c);
        if (c->enabledCalled_) Disable(c);
    }
    std::vector<GameObject*> kids;
    for (auto& ch : go->children_) kids.push_back(ch.get());
    for (GameObject* k : kids)
        if (k->activeSelf_) DeactivateTree(k);
}

void Lifecycle::RunStarts() {
    // The size is read again on every turn, so components enabled by a Start are handled in the
    // same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i];
        if (!c) continue;
        c->startQueued_ = false;
        c->startSlot_ = -1;
        startQueue[i] = nullptr;
        // A component that is inactive at its turn loses its place unstarted; Enable queues it
        // again.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue.clear();
}

namespace {
template <class F>
void runList(std::vector<Component*>& list, F&& call) {
    // Components added during the pass wait for the next one. The list is indexed because adding
    // may reallocate it.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started() && c->isActiveAndEnabled()) call(c);
    }
}
}  // namespace

void Lifecycle::RunFixedUpdate() {
    runList(fixedUpdaters, [](Component* c) { c->FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
    runList(updaters, [](Component* c) { c->Update(); });
}
void Lifecycle::RunLateUpdate() {
    runList(lateUpdaters, [](Component* c) { c->LateUpdate(); });
}

void Lifecycle::RunRoutines() {
    const long frame = Time::frameCount();
    const std::size_t n = routines.size();
    for (std::size_t i = 0; i < n && i < routines.size(); ++i) {
        auto state = routines[i].state;  // the vector may grow while this one runs
        if (!state || state->done || state->stopped || state->running) continue;
        if (!routines[i].life->alive) continue;
        bool due = false;
        switch (state->kind) {
            case detail::WaitKind::None:
                due = true;
                break;
            case detail::WaitKind::Frame:
                // The wait ends on a later frame at the earliest: with state->frame at 10, frame
                // 11 is the first that qualifies.
                due = frame > state->frame;
                break;
            case detail::WaitKind::Scaled:
                due = frame > state->frame && Time::time() >= state->until - Time::kTolerance;
                break;
            case detail::WaitKind::Realtime:
                due = frame > state->frame && Time::unscaledTime() >= state->until - Time::kTolerance;
                break;
            case detail::WaitKind::Until:
                due = frame > state->frame && (!state->predicate || state->predicate());
                break;
        }
        if (!due) continue;
        // Cleared before resuming, because the body may set its next wait before it suspends
        // again.
        state->kind = detail::WaitKind::None;
        state->predicate = nullptr;
        // While this is set, FinishRoutine only marks the routine, since destroying a coroutine
        // that is not suspended is undefined behaviour.
        state->running = true;
        state->current.resume();
        state->running = false;
        if (state->done || state->stopped) routinesDirty = true;
    }
    if (routinesDirty) {
        for (auto& e : routines)
            if (e.state && (e.state->done || e.state->stopped)) FinishRoutine(e);
        std::erase_if(routines, [](const RoutineEntry& e) { return !e.state; });
        routinesDirty = false;
    }
}

void Lifecycle::FinishRoutine(RoutineEntry& e) {
    if (!e.state) return;
    if (e.state->running) {
        // Stopped from inside itself: freed once it has suspended.
        e.state->stopped = true;
        routinesDirty = true;
        return;
    }
    // The entry is emptied first because destroying the frame may run destructors that start
    // routines, which can grow the vector and invalidate e.
    auto top = e.top;
    e.top = {};
    e.state->done = true;
    e.state.reset();
    routinesDirty = true;
    if (top) top.destroy();
}

void Lifecycle::StopRoutine(const std::shared_ptr<detail::RoutineState>& s) {
    for (auto& e : routines)
        if (e.state == s) {
            e.state->stopped = true;
            FinishRoutine(e);
            return;
        }
}

void Lifecycle::StopRoutinesOf(Component* c) {
    if (!c->hadRoutines_) return;
    // Index loop: destroying a frame may run destructors that start or stop other routines.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i].owner == c && routines[i].state) {
            routines[i].state->stopped = true;
            FinishRoutine(routines[i]);
        }
}

void Lifecycle::RunInvokes() {
    const std::size_t n = invokes.size();
    for (std::size_t i = 0; i < n && i < invokes.size(); ++i) {
        if (invokes[i].dead || !invokes[i].life->alive) {
            invokes[i].dead = true;
            continue;
        }
        if (Time::time() + Time::kTolerance < invokes[i].due) continue;
        // Copied out, since the call may add invokes and reallocate the vector.
        Component* owner = invokes[i].owner;
        std::string name = invokes[i].name;
        std::function<void()> fn = invokes[i].fn;
        // The next due time counts from the previous one, so late frames cause no drift. With due
        // 1.0, repeat 0.5 and time 2.1 this runs once and sets 1.5, and later passes catch up.
        // Doing it before the call lets a cancel from inside stick.
        if (invokes[i].repeat > 0)
            invokes[i].due += invokes[i].repeat;
        else
            invokes[i].dead = true;
        if (!fn) {
            auto it = owner->methods_.find(name);
            if (it == owner->methods_.end()) {
                Debug::LogWarning("Invoke: no method '" + name + "' on '" + owner->gameObject()->name() + "'");
                continue;
            }
            fn = it->second;
        }
        fn();
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.dead; });
}

void Lifecycle::SetScene(GameObject* go, Scene* s) {
    GameObject::hierarchyChanged();
    go->scene_ = s;
    for (auto& ch : go->children_) SetScene(ch.get(), s);
}

// OnDisable then OnDestroy for every component, children first.
void Lifecycle::TearDown(GameObject* go) {
    std::vector<GameObject*> kids;
    for (auto& ch : go->children_) kids.push_back(ch.get());
    for (GameObject* k : kids) TearDown(k);
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        StopRoutinesOf(c);
        if (c->enabledCalled_) Disable(c);
    }
    // A separate loop, so the object's components are disabled before the first of them gets
    // OnDestroy. Components that were not woken get no OnDestroy.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
}

void Lifecycle::TearDownScene(Scene& scene) {
    // Copied because OnDestroy hooks may add roots. The loop below runs the hooks, and the objects
    // are freed when roots_ is cleared.
    std::vector<GameObject*> roots;
    for (auto& r : scene.roots_) roots.push_back(r.get());
    for (GameObject* r : roots) {
        r->markDestroying();
        TearDown(r);
    }
    GameObject::hierarchyChanged();
    // Objects created by OnDestroy hooks go with the scene too.
    scene.roots_.clear();
}

void Lifecycle::WakeScene(Scene& scene) {
    // The scene must already be marked loaded, or CanWake refuses its roots.
    std::vector<GameObject*> roots;
    for (auto& r : scene.roots_) roots.push_back(r.get());
    for (GameObject* r : roots) WakeTree(r);
}

std::unique_ptr<Scene> Lifecycle::NewLoadedScene(const std::string& name) {
    auto s = std::make_unique<Scene>(name);
    s->loaded_ = true;
    return s;
}

// Drops pending work without calling component hooks. Coroutine handles do not own their frames,
// so each frame is destroyed before the list goes.
void Lifecycle::Clear() {
    for (auto& e : routines) {
        if (e.top) e.top.destroy();
    }
    routines.clear();
    invokes.clear();
    updaters.clear();
    fixedUpdaters.clear();
    lateUpdaters.clear();
    startQueue.clear();
    deferDepth = 0;
    deferredWakes.clear();
    listsHaveHoles = false;
}

}  // namespace engine
