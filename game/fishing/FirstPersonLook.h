// FirstPersonLook: the angler's look control — an on-screen joystick, a mouse or finger drag that
// starts on empty screen space, and the arrow keys or WASD turn the view: yaw turns this object
// (the rig), pitch tilts the camera within [minPitch, maxPitch] degrees (positive looks down).
// It reads only the input layer and game time, so scripted input turns it the same way each run.
// SetActiveControl(false) makes it inert (the rig does so from the throw until the reel-in).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

class FirstPersonLook : public engine::Component {
public:
    // The camera to tilt; the main camera's transform when left empty.
    engine::Ref<engine::Transform> cameraTransform;
    // The joystick's base (a round UI control, bottom-left) and its knob, a child that follows
    // the finger. Either may be left empty: then there is no joystick.
    engine::Ref<engine::RectTransform> joystickArea;
    engine::Ref<engine::RectTransform> joystickKnob;

    float keyYawSpeed = 70.f;  // degrees per second while a turn key is held
    float keyPitchSpeed = 45.f;
    float dragDegreesPerPixel = 0.15f;
    float joystickYawSpeed = 90.f;  // degrees per second at full deflection
    float joystickPitchSpeed = 60.f;
    float minPitch = -25.f;  // looking up
    float maxPitch = 45.f;   // looking down, at the water near the boat

    void SetActiveControl(bool isActive);
    bool isActiveControl() const { return active_; }
    // The joystick's deflection, each axis in [-1, 1] (zero when not held).
    engine::Vector2 joystickInput() const { return stick_; }

    // Turns by `yaw` and `pitch` degrees (pitch clamped to the limits), as the inputs do.
    void Turn(float yaw, float pitch);

    void Start() override;
    void Update() override;

private:
    enum class Grab { None, Drag, Stick };
    void Release();
    void UpdateStick(engine::Vector2 pointer);

    bool active_ = true;
    Grab grab_ = Grab::None;
    engine::Vector2 lastPointer_{0.f};
    engine::Vector2 stick_{0.f};
};
