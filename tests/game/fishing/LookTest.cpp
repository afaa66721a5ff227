/*
 * Drives FirstPersonLook through real engine frames with scripted keys and touches, then reads
 * back the rig's yaw and the camera's pitch. The yaw lives on the rig and the pitch on its child
 * camera, so the two are measured on different transforms. Input events are queued ahead with
 * times counted from Now(), and nothing happens until Frames() runs the clock past them. Each test
 * therefore queues first, runs enough frames to cover the last event, and compares angles
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Modules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/fishing/FirstPersonLook.h"

namespace {

using engine::KeyCode;
using engine::Vector2;

// Euler angles may come back in 0..360, so a left or upward turn reads as a large number: 290
// becomes -70 and 352.5 becomes -7.5. Exactly 180 stays 180.
float Signed(float degrees) {
    return degrees > 180.f ? degrees - 360.f : degrees;
}

// A rig with its camera and look control on a 1280 × 720 screen; the HUD canvas (scale 2/3) holds
// a fishing button bottom-right and the joystick bottom-left: its centre at screen (133, 133),
// 80 px in radius.
class LookTest : public ::testing::Test {
protected:
    void SetUp() override {
        using engine::GameObject;
        // The reset has to come first, since it would otherwise undo the screen, input and UI set
        // up below.
        engine::ResetEngineForTests();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::Input::AddSource(&input);
        engine::UI::Install();

        GameObject* canvasGo = GameObject::Create("HUD");
        canvasGo->AddComponent<engine::RectTransform>();
        canvasGo->AddComponent<engine::Canvas>();
        button = Rect("FishingButton", canvasGo, {1.f, 0.f}, {-200.f, 200.f}, {240.f, 240.f});
        button->gameObject()->AddComponent<engine::Image>();
        button->gameObject()->AddComponent<engine::Button>();
        stick = Rect("Joystick", canvasGo, {0.f, 0.f}, {200.f, 200.f}, {240.f, 240.f});
        stick->gameObject()->AddComponent<engine::Image>();
        knob = Rect("Knob", stick->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
        knob->gameObject()->AddComponent<engine::Image>();

        GameObject* rigGo = GameObject::Create("Rig");
        rig = rigGo->transform();
        camera = GameObject::Create("Camera", rigGo)->transform();
        look = rigGo->AddComponent<FirstPersonLook>();
        look->cameraTransform = camera;
        look->joystickArea = stick;
        look->joystickKnob = knob;
        // No frame runs before the camera, joystick area and knob are assigned.
        Frames(1);
    }
    // Runs before the fixture's members are destroyed, so the engine is reset while the scripted
    // input it points to still exists.
    void TearDown() override { engine::ResetEngineForTests(); }

    // Both anchors are the same point, so the size delta is the full size, and the position is an
    // offset from that point, in canvas units rather than pixels.
    static engine::RectTransform* Rect(const char* name, engine::GameObject* parent, Vector2 anchor, Vector2 pos,
                                       Vector2 size) {
        auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rt->setAnchors(anchor, anchor);
        rt->setAnchoredPosition(pos);
        rt->setSizeDelta(size);
        return rt;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f / 60.f);
    }
    double Now() const { return engine::Time::unscaledTime(); }
    float Yaw() const { return Signed(rig->eulerAngles().y); }
    float Pitch() const { return Signed(camera->localEulerAngles().x); }
    // A touch of 0.3 s that moves during the middle 0.2 s. The 30 frames last 0.5 s, so the
    // release has been handled before the caller checks the angles.
    void Drag(Vector2 from, Vector2 to) {
        const double t = Now();
        input.Press(t, from);
        input.Drag(t + 0.05, t + 0.25, from, to);
        input.Release(t + 0.3, to);
        Frames(30);
    }

    engine::ScriptedInput input;
    engine::RectTransform* button = nullptr;
    engine::RectTransform* stick = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Transform* rig = nullptr;
    engine::Transform* camera = nullptr;
    FirstPersonLook* look = nullptr;
};

// The keys turn at about 70 degrees a second and tilt at about 45, with down as positive pitch. S
// held for 2 s would reach 90 but stops at 45, and W held for 1 s would reach -45 but stops at
// -25.
TEST_F(LookTest, KeysTurnTheRigAndTiltTheCameraWithinLimits) {
    const struct {
        KeyCode key;
        double hold;
        float yaw, pitch;
    } cases[] = {
        {KeyCode::RightArrow, 1.0, 70.f, 0.f}, {KeyCode::A, 1.0, -70.f, 0.f},
        {KeyCode::DownArrow, 0.5, 0.f, 22.5f}, {KeyCode::S, 2.0, 0.f, 45.f},  // held at maxPitch
        {KeyCode::W, 1.0, 0.f, -25.f},                                        // held at minPitch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::KeyName(c.key));
        // Levelled before each key, so the expected angles are the turn of that key alone.
        rig->setRotation(engine::Quat::identity);
        camera->setLocalRotation(engine::Quat::identity);
        input.KeyPress(Now(), c.key, c.hold);
        // Ten frames beyond the hold let the release take effect. The 1.5 degree margin below
        // covers a frame more or less of turning, about 1.2 degrees at 70 a second.
        Frames(static_cast<int>(c.hold * 60) + 10);
        EXPECT_NEAR(Yaw(), c.yaw, 1.5f);
        EXPECT_NEAR(Pitch(), c.pitch, 1.5f);
    }
}

// A pixel is worth 0.15 degrees: 100 px right give 15 of yaw, and 50 px up give -7.5 of pitch.
TEST_F(LookTest, ADragOnOpenScreenTurnsTheViewAndOneOnAControlDoesNot) {
    Drag({640.f, 360.f}, {740.f, 410.f});  // 100 px right, 50 up
    EXPECT_NEAR(Yaw(), 15.f, 0.01f);
    EXPECT_NEAR(Pitch(), -7.5f, 0.01f);

    const Vector2 onButton = button->screenRect().center();
    // The touch leaves the button on its way, 300 px against a half width of 80, yet must not turn
    // the view: where it began decides. On open screen it would have added -45 of yaw.
    Drag(onButton, onButton + Vector2(-300.f, 100.f));
    EXPECT_NEAR(Yaw(), 15.f, 0.01f);
    EXPECT_NEAR(Pitch(), -7.5f, 0.01f);
}

TEST_F(LookTest, TheJoystickTurnsByItsDeflectionAndRecentresOnRelease) {
    const Vector2 centre = stick->screenRect().center();
    const Vector2 pastTheRim = centre + Vector2(100.f, 0.f);  // the rim is 80 px out
    const double t = Now();
    input.Press(t, centre);
    input.Drag(t + 0.05, t + 0.1, centre, pastTheRim);
    input.Release(t + 1.1, pastTheRim);
    // Half a second in, the finger is still down, as the release is due at 1.1 s.
    Frames(30);
    EXPECT_NEAR(look->joystickInput().x, 1.f, 1e-4f);
    EXPECT_NEAR(look->joystickInput().y, 0.f, 1e-4f);
    // The knob stops at the rim, 80 px out, which at the canvas scale of 2/3 is 120 canvas units.
    EXPECT_NEAR(knob->anchoredPosition().x, 120.f, 0.01f);
    Frames(50);
    // The slide out to the rim lasts 0.05 s, so it adds a few degrees at most to the full second
    // at 90 a second.
    EXPECT_NEAR(Yaw(), 90.f, 4.f);  // about a second at full deflection
    EXPECT_NEAR(Pitch(), 0.f, 0.01f);
    EXPECT_EQ(look->joystickInput(), Vector2(0.f));
    EXPECT_EQ(knob->anchoredPosition(), Vector2(0.f));
}

TEST_F(LookTest, SwitchedOffOrPausedNothingTurnsIt) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "switched off");
        if (paused)
            engine::Time::setTimeScale(0.f);
        else
            look->SetActiveControl(false);
        // Switching the control off hides the joystick, while a pause leaves it on screen.
        EXPECT_EQ(stick->gameObject()->activeSelf(), paused);

        const double t = Now();
        input.KeyPress(t, KeyCode::RightArrow, 0.5);
        input.KeyPress(t, KeyCode::S, 0.5);
        // Plays the touch and both keys queued above together, because scripted times follow
        // unscaled time and so advance during a pause too.
        Drag({640.f, 360.f}, {900.f, 500.f});
        EXPECT_NEAR(Yaw(), 0.f, 1e-4f);
        EXPECT_NEAR(Pitch(), 0.f, 1e-4f);

        // Both switches are restored in either case, then a key press proves that the control
        // works again: 0.5 s at 70 a second is 35 degrees.
        engine::Time::setTimeScale(1.f);
        look->SetActiveControl(true);
        EXPECT_TRUE(stick->gameObject()->activeSelf());
        input.KeyPress(Now(), KeyCode::RightArrow, 0.5);
        Frames(40);
        EXPECT_NEAR(Yaw(), 35.f, 1.5f);
        // Brings the yaw back to 0 for the second pass. The camera was not tilted, so it needs no
        // reset.
        rig->setRotation(engine::Quat::identity);
    }
}

}  // namespace
