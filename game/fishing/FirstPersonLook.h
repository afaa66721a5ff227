// FirstPersonLook: the angler's look control — an on-screen joystick, a mouse or finger drag that
// starts on empty screen space, and the arrow keys or WASD turn the view: yaw turns this object
// (the rig), pitch tilts the camera within [minPitch, maxPitch] degrees (positive looks down).
// A key tapped nudges the view a little; held, it moves on slowly, then faster and faster. Up and
// Down move the aim along the water by distance, not by angle, so a tap carries it about as far
// at the far shore as next to the boat.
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

    // Left and right: a tap turns by the nudge; held past the delay, the turn starts at the first
    // speed and reaches the top speed (degrees per second) after the ramp time.
    float keyYawNudge = 1.5f;
    float keyYawSpeed = 20.f;
    float keyYawMaxSpeed = 80.f;
    // Up and down: the same in metres along the water from the camera's foot.
    float keyAimNudge = 0.5f;
    float keyAimSpeed = 2.f;
    float keyAimMaxSpeed = 20.f;
    float keyRepeatDelay = 0.25f;  // seconds a key is held before it moves on by itself
    float keyRampTime = 1.2f;
    // Height of the water's surface the aim moves over.
    float waterLevel = 0.f;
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
    void UpdateKeys(float dt);
    // Tilts so that the view meets the water `metres` farther out (nearer when negative).
    void MoveAimBy(float metres);

    bool active_ = true;
    Grab grab_ = Grab::None;
    engine::Vector2 lastPointer_{0.f};
    engine::Vector2 stick_{0.f};
    float yawHeld_ = 0.f;  // seconds the current turn key has been held
    float aimHeld_ = 0.f;
};
