/*
 * Gives scene objects their ids and life tokens, and passes requests to destroy them or keep them
 * across loads on to SceneManager.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

Object::Object() : id_(++nextInstanceId), life_(std::make_shared<detail::Life>()) {}

// The token can outlive the object because Refs share it, so clearing the flag here is what makes
// them read as empty.
Object::~Object() {
    life_->alive = false;
}

void Object::setName(std::string n) {
    name_ = std::move(n);
    GameObject::hierarchyChanged();
}

void Object::Destroy(Object* obj) {
    Destroy(obj, 0.f);
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    SceneManager::QueueDestroy(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (go) SceneManager::MarkPersistent(go);
}

}  // namespace engine
