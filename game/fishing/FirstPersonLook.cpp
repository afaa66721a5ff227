#include "game/fishing/FirstPersonLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

using engine::Input;
using engine::KeyCode;

namespace {
float Axis(bool negative, bool positive) {
    return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f);
}

bool IsUnder(const engine::GameObject* hit, const engine::GameObject* root) {
    for (const engine::GameObject* g = hit; g; g = g->parent())
        if (g == root) return true;
    return false;
}
}  // namespace

void FirstPersonLook::Start() {
    if (!cameraTransform)
        if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->transform();
    if (joystickArea) joystickArea->gameObject()->SetActive(active_);
}

void FirstPersonLook::SetActiveControl(bool isActive) {
    active_ = isActive;
    Release();
    // The joystick shows only while it can turn the view, so a locked view reads as locked.
    if (joystickArea) joystickArea->gameObject()->SetActive(isActive);
}

void FirstPersonLook::Release() {
    grab_ = Grab::None;
    stick_ = engine::Vector2(0.f);
    if (joystickKnob) joystickKnob->setAnchoredPosition(engine::Vector2(0.f));
}

void FirstPersonLook::Turn(float yaw, float pitch) {
    if (yaw != 0.f) transform()->Rotate(engine::Vec3::up, yaw, engine::Space::World);
    if (pitch == 0.f || !cameraTransform) return;
    // Only touched on input, so whoever else aims the camera (the zoom onto the bobber) keeps it
    // until the player turns the view again.
    const engine::Vector3 e = cameraTransform->localEulerAngles();
    const float current = e.x > 180.f ? e.x - 360.f : e.x;
    const float next = std::clamp(current + pitch, minPitch, maxPitch);
    cameraTransform->setLocalEulerAngles({next, e.y, e.z});
}

void FirstPersonLook::UpdateStick(engine::Vector2 pointer) {
    const engine::Rect r = joystickArea->rect();
    const float radius = std::max(1.f, std::min(r.width, r.height) * 0.5f);
    engine::Vector2 v = (joystickArea->ScreenToLocal(pointer) - r.center()) / radius;
    const float len = glm::length(v);
    if (len > 1.f) v /= len;
    stick_ = v;
    if (joystickKnob) joystickKnob->setAnchoredPosition(v * radius);
}

void FirstPersonLook::Update() {
    // Paused or locked: nothing turns, and a gesture in progress is dropped.
    if (!active_ || engine::Time::timeScale() <= 0.f) {
        if (grab_ != Grab::None) Release();
        return;
    }
    const float dt = engine::Time::deltaTime();

    const float keyYaw = Axis(Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A),
                              Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D));
    const float keyPitch = Axis(Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W),
                                Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S));
    Turn(keyYaw * keyYawSpeed * dt, keyPitch * keyPitchSpeed * dt);

    const engine::Vector2 p = Input::pointerPosition();
    if (Input::GetMouseButtonDown(0)) {
        engine::GameObject* hit = engine::UI::Raycast(p);
        const bool onStick = joystickArea && joystickArea->gameObject()->activeInHierarchy() &&
                             joystickArea->ContainsScreenPoint(p) && (!hit || IsUnder(hit, joystickArea->gameObject()));
        if (onStick) {
            grab_ = Grab::Stick;
        } else if (!hit) {
            // Only a press on open screen drags the view; a press on a control is the control's.
            grab_ = Grab::Drag;
            lastPointer_ = p;
        }
    }

    if (grab_ == Grab::Drag && Input::GetMouseButton(0)) {
        const engine::Vector2 d = p - lastPointer_;
        lastPointer_ = p;
        // The view follows the hand: right turns right, up looks up.
        Turn(d.x * dragDegreesPerPixel, -d.y * dragDegreesPerPixel);
    } else if (grab_ == Grab::Stick && Input::GetMouseButton(0)) {
        UpdateStick(p);
        Turn(stick_.x * joystickYawSpeed * dt, -stick_.y * joystickPitchSpeed * dt);
    }

    if (Input::GetMouseButtonUp(0)) Release();
}
