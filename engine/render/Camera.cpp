/*
 * Turns world points into viewport and screen points and back, and keeps the list of enabled
 * cameras from which main() picks. The conversions rest on worldToCameraMatrix() and
 * projectionMatrix(), both rebuilt on each call from the transform, the lens values and the screen
 * size, so nothing needs refreshing after a change. ScreenToWorldPoint() builds on
 * ScreenPointToRay(), which inverts the product of the two matrices.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// Holds plain pointers without owning them: OnDisable() has to run before a camera is destroyed,
// or main() would follow a dangling one.
std::vector<Camera*>& registry() {
    static std::vector<Camera*> r;
    return r;
}
}  // namespace

// At least 1, so that aspect() and ScreenPointToRay() do not divide by zero while the screen has
// no size.
int Camera::pixelWidth() const {
    return std::max(Screen::width(), 1);
}
int Camera::pixelHeight() const {
    return std::max(Screen::height(), 1);
}

float Camera::aspect() const {
    return aspect_ > 0.f ? aspect_ : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::OnEnable() {
    registry().push_back(this);
}
void Camera::OnDisable() {
    std::erase(registry(), this);
}
const std::vector<Camera*>& Camera::allCameras() {
    return registry();
}

Camera* Camera::CreateMain(const Vector3& position, const Vector3& eulerAngles, float fieldOfView,
                           const Color& background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition(position);
    go->transform()->setEulerAngles(eulerAngles);
    Camera* cam = go->AddComponent<Camera>();
    cam->setFieldOfView(fieldOfView);
    cam->setBackgroundColor(background);
    return cam;
}

// The list is in enabling order, so a camera switched off and on again goes behind the others with
// the tag.
Camera* Camera::main() {
    for (Camera* c : registry())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The camera's own frame without scale: right, up, forward.
    const Transform* t = transform();
    const Matrix4 camToWorld = glm::translate(Matrix4(1.f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(camToWorld);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    const Vector4 clip = projectionMatrix() * view;
    // Behind the camera the projection flips; keep the sign of w so callers can test z < 0.
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Matrix4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Pixels become -1..1: on a screen 800 wide, x = 200 gives -0.5.
    const float nx = screen.x / pixelWidth() * 2.f - 1.f;
    const float ny = screen.y / pixelHeight() * 2.f - 1.f;
    Vector4 a = inv * Vector4(nx, ny, -1.f, 1.f);
    Vector4 b = inv * Vector4(nx, ny, 1.f, 1.f);
    const Vector3 pa = Vector3(a) / a.w, pb = Vector3(b) / b.w;
    return {pa, Vec3::Normalized(pb - pa)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Ray r = ScreenPointToRay(screen);
    // z is the depth along the camera's forward, not the distance along the ray.
    const Vector3 fwd = transform()->forward();
    const float along = glm::dot(r.direction, fwd);
    const float originDepth = glm::dot(r.origin - transform()->position(), fwd);
    // The ray starts on the near plane, so that depth comes off first and the rest is stretched by
    // the slant: near 0.3, z = 10 and along = 0.8 give 9.7 / 0.8 = 12.125 units along the ray.
    return r.GetPoint(along > 1e-6f ? (screen.z - originDepth) / along : screen.z);
}

}  // namespace engine
