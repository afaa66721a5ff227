// Base of everything that lives in a scene (game objects and components): a name, an id, and
// the life token that engine::Ref<T> watches so a reference reads as empty once it is gone.
#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

namespace detail {
// Shared between an object and every Ref to it; `alive` goes false when the object is freed.
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n);
    int GetInstanceID() const { return id_; }

    // True from the Destroy() call until the object is freed at the end of the frame.
    bool isDestroying() const { return destroying_; }
    const std::shared_ptr<detail::Life>& life() const { return life_; }

    // Destroys a game object (with its children) or removes a component, at the end of the frame.
    static void Destroy(Object* obj);
    // Destroys after `delay` seconds of scaled game time.
    static void Destroy(Object* obj, float delay);
    // Keeps a root game object (or a component's object) alive across scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    friend class SceneManager;
    friend class GameObject;
    friend struct Lifecycle;
    void markDestroying() { destroying_ = true; }
    virtual void destroyRequested() = 0;

private:
    std::string name_;
    int id_;
    bool destroying_ = false;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
