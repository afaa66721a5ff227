/*
 * Builds and maintains the tree of game objects and answers searches over it. Create links a new
 * object into its parent or scene before adding its Transform, and attachComponent then registers
 * each component with Lifecycle and wakes it at once, later or not yet. SetActive updates the
 * cached active flags of the subtree before Lifecycle runs hooks on it. Find and the tag searches
 * walk the loaded scenes depth first and rely on those flags. Layer names live in one table shared
 * by the LayerMask functions.
 */
#include "engine/core/GameObject.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(const std::string& name) {
    setName(name);
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding, the Transform last.
    hierarchyChanged();
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* go = owned.get();
    // Without a parent there has to be a target scene, as its roots_ takes ownership. The caller
    // gets a plain pointer that it must not delete.
    Scene* s = parent ? parent->scene() : SceneManager::targetScene();
    go->scene_ = s;
    if (parent) {
        go->parent_ = parent;
        // activeSelf_ starts true, so the parent's state alone decides. It has to be set before
        // the Transform is added, because attachComponent reads it to decide on waking.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        s->roots_.push_back(std::move(owned));
    }
    hierarchyChanged();
    go->AddComponent<Transform>();
    return go;
}

void GameObject::attachComponent(Component* c, unsigned mask) {
    c->gameObject_ = this;
    c->callbacks_ = mask;
    hierarchyChanged();
    if (auto* t = dynamic_cast<Transform*>(c)) {
        if (transform_ && transform_ != t) {
            // A RectTransform (or other) replaces the plain Transform and keeps its pose.
            t->localPosition_ = transform_->localPosition_;
            t->localRotation_ = transform_->localRotation_;
            t->localScale_ = transform_->localScale_;
            Transform* old = transform_;
            // Holds the old transform alive until transform_ points at its replacement, so its
            // destructor does not run while the object still refers to it.
            std::unique_ptr<Component> keep;
            for (auto it = components_.begin(); it != components_.end(); ++it)
                if (it->get() == old) {
                    keep = std::move(*it);
                    components_.erase(it);
                    break;
                }
            // Keep the transform first among the components.
            for (auto it = components_.begin(); it != components_.end(); ++it)
                if (it->get() == t) {
                    auto moved = std::move(*it);
                    components_.erase(it);
                    components_.insert(components_.begin(), std::move(moved));
                    break;
                }
            transform_ = t;
            keep.reset();
            // Children may hold world poses computed through the old transform.
            t->dropWorldCache(true);
        }
        transform_ = t;
    }
    Lifecycle::Register(c);
    if (Lifecycle::deferDepth > 0) {
        // Only the last entry is compared, so a run of adds to one object queues it once, while
        // adds to A, A, B, A queue A, B, A.
        auto& later = Lifecycle::deferredWakes;
        if (later.empty() || later.back().get() != this) later.emplace_back(this);
    } else if (Lifecycle::CanWake(this)) {
        // Set before the call so that a wake triggered inside Awake does not run it again. Awake
        // may also disable the component, deactivate the object or cause OnEnable to be called
        // already, hence the checks that follow.
        c->awoken_ = true;
        c->Awake();
        if (c->enabled() && activeInHierarchy_ && !c->enabledCalled_) Lifecycle::Enable(c);
    }
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    hierarchyChanged();
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& ch : children_) ch->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    hierarchyChanged();
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    // Under an inactive parent only activeSelf_ changes: the effective state stays false and no
    // hook runs.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_)
        Lifecycle::WakeTree(this);
    else
        Lifecycle::DeactivateTree(this);
}

void GameObject::destroyRequested() {}

namespace {
GameObject* findIn(GameObject* g, const std::string& name) {
    // An inactive object has no active descendants, so its whole subtree can be skipped.
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (auto& ch : g->children())
        if (auto* f = findIn(ch.get(), name)) return f;
    return nullptr;
}
void tagsIn(GameObject* g, const std::string& tag, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    if (g->tag() == tag) out.push_back(g);
    for (auto& ch : g->children()) tagsIn(ch.get(), tag, out);
}
}  // namespace

namespace {
// The first active object named `head` (depth first) under which `rest` leads to an active object.
GameObject* findPathIn(GameObject* g, const std::string& head, const std::string& rest, bool rootsOnly) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == head)
        if (Transform* t = g->transform()->Find(rest))
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    if (rootsOnly) return nullptr;
    for (auto& ch : g->children())
        if (auto* f = findPathIn(ch.get(), head, rest, false)) return f;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    // A path ("HUD/FishingButton") names an object and then children; a leading '/' asks for a
    // root object first.
    const bool rootsOnly = !name.empty() && name[0] == '/';
    const std::string path = rootsOnly ? name.substr(1) : name;
    const auto slash = path.find('/');
    const bool plain = slash == std::string::npos && !rootsOnly;
    // Split once, not for every root searched.
    const std::string head = plain ? std::string() : path.substr(0, slash);
    // Everything after the first slash: "A/B/C" gives head "A" and rest "B/C".
    const std::string rest = plain || slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (Scene* s : SceneManager::loadedScenes())
        for (auto& r : s->roots()) {
            GameObject* f = plain ? findIn(r.get(), path) : findPathIn(r.get(), head, rest, rootsOnly);
            if (f) return f;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // Collects every match before taking the first, so it costs a full walk.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (auto& r : s->roots()) tagsIn(r.get(), tag, out);
    return out;
}

namespace {
std::vector<std::string>& layerNames() {
    static std::vector<std::string> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    auto& names = layerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // A mask is an int with one bit per layer, so a 33rd name is refused with -1.
    if (names.size() >= 32) return -1;
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

std::string LayerMask::LayerToName(int layer) {
    auto& names = layerNames();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[layer] : std::string();
}

// Unknown names are added by NameToLayer as a side effect, and names refused with -1 are left out.
// "Water" (4) and "UI" (5) give 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (auto& n : names) {
        const int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
