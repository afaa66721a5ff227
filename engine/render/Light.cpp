/*
 * Keeps enabled lights in a list, in enabling order, from which main() takes the first active one;
 * a light switched off and on again moves to the end.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// The pointers are not owned; OnDisable() must remove a light before it is destroyed.
std::vector<Light*>& registry() {
    static std::vector<Light*> r;
    return r;
}
}  // namespace

void Light::OnEnable() {
    registry().push_back(this);
}
void Light::OnDisable() {
    std::erase(registry(), this);
}

Light* Light::main() {
    for (Light* l : registry())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

Light* Light::CreateSun(const Vector3& eulerAngles, const Color& color, float intensity) {
    GameObject* go = GameObject::Create("Sun");
    go->transform()->setEulerAngles(eulerAngles);
    Light* light = go->AddComponent<Light>();
    light->color = color;
    light->intensity = intensity;
    return light;
}

Vector3 Light::direction() const {
    return transform()->forward();
}

}  // namespace engine
