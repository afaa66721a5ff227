// Internal to the engine core: the per-frame registries behind the component hooks, routines
// and delayed calls. Game code never includes this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;

struct Lifecycle {
    struct RoutineEntry {
        Component* owner;
        std::shared_ptr<detail::Life> life;
        std::shared_ptr<detail::RoutineState> state;
        std::coroutine_handle<> top;
    };
    struct InvokeEntry {
        Component* owner;
        std::shared_ptr<detail::Life> life;
        std::string name;
        double due;
        float repeat;  // 0: once
        std::function<void()> fn;
        bool dead = false;
    };

    static inline std::vector<Component*> updaters, fixedUpdaters, lateUpdaters, startQueue;
    static inline std::vector<RoutineEntry> routines;
    static inline std::vector<InvokeEntry> invokes;
    static inline int deferDepth = 0;
    // Objects that got components while an Instantiate template ran (other than under the
    // template's root too); woken when the outermost Instantiate ends.
    static inline std::vector<Ref<GameObject>> deferredWakes;
    static inline bool routinesDirty = false;

    static void Register(Component* c);
    static void Forget(Component* c);
    // Awake/OnEnable for every component of the tree that is due (active in a loaded scene).
    static void WakeTree(GameObject* go);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void DeactivateTree(GameObject* go);
    static bool CanWake(const GameObject* go);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // Drops removed entries from the per-frame lists; only between the walks over them.
    static void CompactLists();
    static void RunRoutines();
    static void RunInvokes();

    static void StopRoutinesOf(Component* c);
    static void StopRoutine(const std::shared_ptr<detail::RoutineState>& s);
    static void FinishRoutine(RoutineEntry& e);
    static void SetScene(GameObject* go, Scene* s);
    static void TearDown(GameObject* go);
    static void TearDownScene(Scene& scene);
    static void WakeScene(Scene& scene);
    static std::unique_ptr<Scene> NewLoadedScene(const std::string& name);
    static void Clear();
};

}  // namespace engine
