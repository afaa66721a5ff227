// engine::GameObject: a named node of a scene with a Transform, components, a tag, a layer and
// an active flag. It owns its components and its children; the scene owns root objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the scene being built (inside a scene builder or an Instantiate
    // template) or else in the active scene, under `parent` when given.
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    // Children in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Searches the active objects of the loaded scenes (the active one and the survivors). A
    // name with '/' is a path: "HUD/FishingButton" is a FishingButton child of an object named
    // HUD anywhere; "/HUD/FishingButton" wants HUD to be a root.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Goes up whenever what a walk over the trees or a search by name sees may have changed: an
    // object made, freed or marked for destruction, renamed, moved to another parent, sibling
    // place or scene, activated or deactivated; a scene switched; a component added, freed,
    // enabled or disabled. An answer worked out from the trees holds while this stays the same.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

protected:
    void destroyRequested() override;

private:
    friend class Object;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend struct Lifecycle;
    explicit GameObject(const std::string& name);

    void attachComponent(Component* c, unsigned mask);
    void updateActiveInHierarchy(bool parentActive);
    static void hierarchyChanged() { ++hierarchyVersion_; }

    static inline std::uint64_t hierarchyVersion_ = 1;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// Layer names to numbers ("Default" is 0, "Water" has its own); masks combine layers.
class LayerMask {
public:
    static int NameToLayer(const std::string& name);  // adds the name on first use; -1 for ""
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    components_.push_back(std::move(c));
    attachComponent(raw, CallbackMaskOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
