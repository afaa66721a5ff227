/*
 * Keeps two loaded scenes, the active one and one for objects that survive a switch, and replaces
 * the active one at fixed points of the frame. Registered steps build a scene, and while they run
 * `building` makes targetScene return it. LoadScene and QueueDestroy only record requests;
 * EndOfFrame carries them out, destroys before the load. An async load builds one step per
 * AdvanceAsync call in a scene of its own, then swaps it in. Templates run with waking deferred
 * until the outermost one ends.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct PendingDestroy {
    std::shared_ptr<detail::Life> life;
    Object* obj;
    double due;
};
struct AsyncLoad {
    std::string name;
    std::vector<SceneBuilder> steps;
    std::size_t index = 0;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::map<std::string, std::vector<SceneBuilder>> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    std::optional<std::string> pendingLoad;
    std::optional<AsyncLoad> async;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<PendingDestroy> delayedDestroys;
};

// Creates either scene when it is missing, so callers can dereference both unchecked.
State& S() {
    static State s;
    if (!s.active) s.active = Lifecycle::NewLoadedScene("Untitled");
    if (!s.persistent) s.persistent = Lifecycle::NewLoadedScene("DontDestroyOnLoad");
    return s;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    S().builders[name] = {std::move(builder)};
}

void SceneManager::RegisterSceneSteps(const std::string& name, std::vector<SceneBuilder> steps) {
    S().builders[name] = std::move(steps);
}

bool SceneManager::HasScene(const std::string& name) {
    return S().builders.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("LoadScene: no scene named '" + name + "'");
        return;
    }
    // Another call before the switch replaces the name, so the last one wins.
    S().pendingLoad = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Debug::LogError("LoadSceneAsync: no scene named '" + name + "'");
        return op;
    }
    AsyncLoad a;
    a.name = name;
    // A copy, so registering the name again does not change a load in progress.
    a.steps = S().builders[name];
    a.scene = std::make_unique<Scene>(name);
    a.op = op;
    if (S().async) {
        Lifecycle::TearDownScene(*S().async->scene);
    }
    S().async = std::move(a);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return S().active.get();
}
Scene* SceneManager::persistentScene() {
    return S().persistent.get();
}
Scene* SceneManager::targetScene() {
    return S().building ? S().building : S().active.get();
}

// A scene still being built by an async load is not listed, so searches do not find its objects.
std::vector<Scene*> SceneManager::loadedScenes() {
    return {S().active.get(), S().persistent.get()};
}

namespace {
// Once the outermost template is done: its root tree, then anything else it made or gave
// components to (a second root, an object from a nested Instantiate), in the order made.
void WakeInstantiated(GameObject* root) {
    // A nested template leaves waking to the outermost one, whose tree is still half built here.
    if (Lifecycle::deferDepth > 0) return;
    const Ref<GameObject> keep = root;
    // Moved out first, because an Awake may call Instantiate and add to the shared list while this
    // loop is walking.
    auto later = std::move(Lifecycle::deferredWakes);
    Lifecycle::deferredWakes.clear();
    if (keep) Lifecycle::WakeTree(keep.get());
    for (auto& g : later)
        if (g) Lifecycle::WakeTree(g.get());
}
}  // namespace

GameObject* SceneManager::Instantiate(const Template& t, Transform* parent) {
    if (!t) return nullptr;
    ++Lifecycle::deferDepth;
    GameObject* root = t();
    if (root && parent) root->transform()->SetParent(parent, false);
    --Lifecycle::deferDepth;
    WakeInstantiated(root);
    return root;
}

GameObject* SceneManager::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                      Transform* parent) {
    if (!t) return nullptr;
    ++Lifecycle::deferDepth;
    GameObject* root = t();
    if (root) {
        if (parent) root->transform()->SetParent(parent, false);
        // Placed while waking is still deferred, so Awake already sees the final position and
        // rotation.
        root->transform()->setPosition(position);
        root->transform()->setRotation(rotation);
    }
    --Lifecycle::deferDepth;
    WakeInstantiated(root);
    return root;
}

// Takes the owning pointer out of the parent's children, or out of the scene's roots, and hands it
// to the caller; dropping the result frees the object. It leaves parent_ and scene_ as they were,
// so a caller that keeps the object must update them.
std::unique_ptr<GameObject> SceneManager::Detach(GameObject* go) {
    GameObject::hierarchyChanged();
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == go) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void SceneManager::MoveToScene(GameObject* go, Scene* s) {
    Lifecycle::SetScene(go, s);
}

void SceneManager::OnParentChanged(GameObject* go) {
    const bool was = go->activeInHierarchy_;
    go->updateActiveInHierarchy(go->parent_ ? go->parent_->activeInHierarchy_ : true);
    // A tree that was active all along can still need waking, when the move brought it into a
    // loaded scene.
    if (go->activeInHierarchy_ && (!was || Lifecycle::CanWake(go)))
        Lifecycle::WakeTree(go);
    else if (was && !go->activeInHierarchy_)
        Lifecycle::DeactivateTree(go);
}

// Moves whole trees, so a child stands for its root. The new scene owns the tree before SetScene
// runs on it.
void SceneManager::MarkPersistent(GameObject* go) {
    while (go->parent_) go = go->parent_;
    if (go->scene_ == S().persistent.get()) return;
    auto owned = Detach(go);
    if (!owned) return;
    S().persistent->roots_.push_back(std::move(owned));
    Lifecycle::SetScene(go, S().persistent.get());
}

// A delayed request does not mark the object, which reads as not being destroyed until EndOfFrame
// finds it due and queues it again without delay. Repeated immediate requests are ignored.
void SceneManager::QueueDestroy(Object* obj, float delay) {
    if (delay > 0.f) {
        S().delayedDestroys.push_back({obj->life(), obj, Time::time() + delay});
        return;
    }
    if (obj->isDestroying()) return;
    GameObject::hierarchyChanged();
    obj->markDestroying();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Children read as being destroyed from now on too.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->markDestroying();
            for (auto& c : g->components_) c->markDestroying();
            for (auto& ch : g->children_) stack.push_back(ch.get());
        }
    }
    S().destroyQueue.push_back({obj->life(), obj, 0.0});
}

void SceneManager::EndOfFrame() {
    State& s = S();
    for (auto& d : s.delayedDestroys)
        if (d.life->alive && Time::time() + Time::kTolerance >= d.due) {
            Object* o = d.obj;
            // The empty token marks this entry as spent for the erase below, which also drops
            // entries whose object is already gone.
            d.life.reset();
            QueueDestroy(o, 0.f);
        }
    std::erase_if(s.delayedDestroys, [](const PendingDestroy& d) { return !d.life || !d.life->alive; });

    // Walked by index, with each entry copied, because OnDisable and OnDestroy may queue more
    // destroys and reallocate the vector. Those additions are handled in this same pass.
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        auto life = s.destroyQueue[i].life;
        Object* obj = s.destroyQueue[i].obj;
        if (!life->alive) continue;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            Lifecycle::TearDown(go);
            if (!life->alive) continue;
            auto owned = Detach(go);
            owned.reset();
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            GameObject* owner = c->gameObject();
            if (c == owner->transform()) {
                Debug::LogError("Destroy: a Transform cannot be removed from '" + owner->name() + "'");
                continue;
            }
            Lifecycle::StopRoutinesOf(c);
            if (c->enabledCalled_) Lifecycle::Disable(c);
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            if (!life->alive) continue;
            for (auto it = owner->components_.begin(); it != owner->components_.end(); ++it)
                if (it->get() == c) {
                    auto owned = std::move(*it);
                    owner->components_.erase(it);
                    owned.reset();
                    break;
                }
        }
    }
    s.destroyQueue.clear();

    if (s.pendingLoad) {
        // The name is copied and the request cleared before hooks and builders run, so a LoadScene
        // called from one of them is kept for the next EndOfFrame.
        const std::string name = *s.pendingLoad;
        s.pendingLoad.reset();
        Lifecycle::TearDownScene(*s.active);
        s.active = std::make_unique<Scene>(name);
        s.building = s.active.get();
        for (auto& step : s.builders[name]) step(*s.active);
        s.building = nullptr;
        // Set only after the last step, since objects added to a loaded scene wake at once and
        // would see it half built.
        s.active->loaded_ = true;
        GameObject::hierarchyChanged();
        Lifecycle::WakeScene(*s.active);
        // Objects the builder marked to survive have left the scene before it woke.
        Lifecycle::WakeScene(*s.persistent);
        sceneLoaded.Invoke(name);
    }
}

void SceneManager::AdvanceAsync() {
    State& s = S();
    if (!s.async) return;
    AsyncLoad& a = *s.async;
    if (a.index < a.steps.size()) {
        s.building = a.scene.get();
        a.steps[a.index](*a.scene);
        s.building = nullptr;
        ++a.index;
        // Building fills the range up to 0.9: after two of four steps this is 0.9 * 2 / 4 = 0.45.
        // Activation waits for a later call.
        a.op->progress = 0.9f * static_cast<float>(a.index) / static_cast<float>(a.steps.size());
        return;
    }
    if (!a.op->allowSceneActivation) return;
    // Taken out of the shared state first, so a LoadSceneAsync called from the hooks or callbacks
    // below starts a fresh load.
    AsyncLoad done = std::move(*s.async);
    s.async.reset();
    Lifecycle::TearDownScene(*s.active);
    s.active = std::move(done.scene);
    s.active->loaded_ = true;
    GameObject::hierarchyChanged();
    Lifecycle::WakeScene(*s.active);
    Lifecycle::WakeScene(*s.persistent);
    done.op->progress = 1.f;
    done.op->isDone = true;
    done.op->completed.Invoke();
    sceneLoaded.Invoke(done.name);
}

// The scenes are torn down before the queues are cleared, so destroys or loads requested by their
// hooks are dropped too. The persistent scene object is reused, while the active one is replaced.
void SceneManager::Reset() {
    State& s = S();
    if (s.async) {
        Lifecycle::TearDownScene(*s.async->scene);
        s.async.reset();
    }
    Lifecycle::TearDownScene(*s.active);
    Lifecycle::TearDownScene(*s.persistent);
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.pendingLoad.reset();
    s.building = nullptr;
    Lifecycle::Clear();
    s.active = Lifecycle::NewLoadedScene("Untitled");
}

}  // namespace engine
