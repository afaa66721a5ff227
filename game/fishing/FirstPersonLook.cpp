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

namespace {
// How far a key held for `held` seconds (this frame's `dt` included) moves the view this frame:
// the nudge on the frame it goes down, nothing until the repeat delay, then a speed rising from
// the first to the top one over the ramp time.
float KeyStep(float held, float dt, bool pressed, float nudge, float speed, float maxSpeed, float delay, float ramp) {
    if (pressed) return nudge;
    if (held < delay) return 0.f;
    const float t = ramp > 0.f ? std::clamp((held - delay) / ramp, 0.f, 1.f) : 1.f;
    return (speed + (maxSpeed - speed) * t * t) * dt;
}
}  // namespace

void FirstPersonLook::UpdateKeys(float dt) {
    const bool left = Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A);
    const bool right = Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D);
    const bool up = Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W);
    const bool down = Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S);
    const bool leftDown = Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A);
    const bool rightDown = Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D);
    const bool upDown = Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W);
    const bool downDown = Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S);

    // A tap that went down and up between two frames still counts once.
    const float yaw = Axis(left || leftDown, right || rightDown);
    const bool yawPressed = leftDown || rightDown;
    yawHeld_ = yaw == 0.f ? 0.f : (yawPressed ? 0.f : yawHeld_ + dt);
    if (yaw != 0.f)
        Turn(yaw * KeyStep(yawHeld_, dt, yawPressed, keyYawNudge, keyYawSpeed, keyYawMaxSpeed, keyRepeatDelay,
                           keyRampTime),
             0.f);

    // Up looks farther out.
    const float farther = Axis(down || downDown, up || upDown);
    const bool aimPressed = upDown || downDown;
    aimHeld_ = farther == 0.f ? 0.f : (aimPressed ? 0.f : aimHeld_ + dt);
    if (farther != 0.f)
        MoveAimBy(farther * KeyStep(aimHeld_, dt, aimPressed, keyAimNudge, keyAimSpeed, keyAimMaxSpeed, keyRepeatDelay,
                                    keyRampTime));
}

void FirstPersonLook::MoveAimBy(float metres) {
    if (metres == 0.f || !cameraTransform) return;
    const engine::Vector3 e = cameraTransform->localEulerAngles();
    const float pitch = e.x > 180.f ? e.x - 360.f : e.x;
    const float height = cameraTransform->position().y - waterLevel;
    constexpr float kNearHorizon = 0.5f;  // degrees
    if (height <= 0.05f || pitch <= kNearHorizon) {
        // Level with the water or looking above the horizon there is no spot on it to move: tilt
        // by a degree for each metre asked.
        Turn(0.f, -metres);
        return;
    }
    const float distance = height / std::tan(pitch * engine::Mathf::Deg2Rad);
    const float next = std::max(distance + metres, 0.1f);
    Turn(0.f, std::atan(height / next) * engine::Mathf::Rad2Deg - pitch);
}

void FirstPersonLook::Update() {
    // Paused or locked: nothing turns, and a gesture in progress is dropped.
    if (!active_ || engine::Time::timeScale() <= 0.f) {
        if (grab_ != Grab::None) Release();
        return;
    }
    const float dt = engine::Time::deltaTime();
    UpdateKeys(dt);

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
