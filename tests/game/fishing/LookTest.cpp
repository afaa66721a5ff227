/*
 * Feeds scripted keys, drags and joystick pushes to a FirstPersonLook and reads the result off the
 * transforms: yaw from the rig, pitch from the camera below it. Positive yaw is to the right and
 * positive pitch is down. Input is queued ahead with times on the unscaled clock, so a test queues
 * its events first and then runs enough frames to play them out. The fixture builds the scene
 * afresh for each test; loops inside a test share it and put the view back themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// Euler angles may read back as 0..360, so a view tilted 7.5 degrees up can come out as 352.5;
// this makes it -7.5. Exactly 180 stays 180.
float Signed(float degrees) {
    return degrees > 180.f ? degrees - 360.f : degrees;
}

// A rig with its camera and look control on a 1280 × 720 screen; the HUD canvas (scale 2/3) holds
// a fishing button bottom-right and the joystick bottom-left: its centre at screen (133, 133),
// 80 px in radius.
class LookTest : public ::testing::Test {
protected:
    // The engine is reset before anything is installed, so nothing left by an earlier test takes
    // part. The last step runs one frame, so the tests start with the scene already updated once.
    void SetUp() override {
        using engine::GameObject;
        engine::ResetEngineForTests();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        // The engine gets the address of a fixture member; TearDown resets the engine while that
        // member still exists.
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
        Frames(1);
    }
    void TearDown() override { engine::ResetEngineForTests(); }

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
    // Unscaled, so that events queued from it still fall due while the time scale is 0.
    double Now() const { return engine::Time::unscaledTime(); }
    float Yaw() const { return Signed(rig->eulerAngles().y); }
    float Pitch() const { return Signed(camera->localEulerAngles().x); }
    // The gesture takes 0.3 s and the 30 frames last 0.5 s, so the pointer is up again when this
    // returns.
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

// Held long enough, the keys turn the view all the way round and tilt it to either limit.
TEST_F(LookTest, KeysHeldTurnTheRigAndTiltTheCameraToItsLimits) {
    // For the turning cases yaw is just a direction, +1 right and -1 left; a yaw of 0 selects the
    // pitch check instead.
    const struct {
        KeyCode key;
        double hold;
        float yaw, pitch;
    } cases[] = {
        {KeyCode::RightArrow, 1.5, 1.f, 0.f},
        {KeyCode::A, 1.5, -1.f, 0.f},
        {KeyCode::S, 4.0, 0.f, 45.f},   // held at maxPitch
        {KeyCode::W, 4.0, 0.f, -25.f},  // held at minPitch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::KeyName(c.key));
        rig->setRotation(engine::Quat::identity);
        camera->setLocalRotation(engine::Quat::identity);
        input.KeyPress(Now(), c.key, c.hold);
        // Ten frames more than the hold, so the key is up before the next case: 100 frames for 1.5
        // s.
        Frames(static_cast<int>(c.hold * 60) + 10);
        // Turning: some way round, the right way.
        if (c.yaw != 0.f) {
            // The dot product is the sine of the yaw, so above 0.5 means turned between 30 and 150
            // degrees towards the expected side.
            EXPECT_GT(c.yaw * glm::dot(rig->forward(), engine::Vec3::right), 0.5f);
        } else {
            EXPECT_NEAR(Pitch(), c.pitch, 0.5f);
        }
    }
}

// From the seat's eye 1.25 m above the water: a tapped key moves the aim half a metre along the
// water (or turns a degree and a half), a held one creeps at first and then speeds up, so crossing
// from the boat to the far water takes a couple of seconds instead of a blink.
TEST_F(LookTest, ATappedKeyNudgesTheAimAndAHeldOneSpeedsUp) {
    constexpr float kEye = 1.25f;
    rig->setPosition({0.f, kEye, 0.f});
    // The pitch that meets the water 34 m out, about 2.1 degrees. Being above zero, it also keeps
    // reach() finite. The 14 degrees of maxPitch meet it about 5 m out.
    look->minPitch = std::atan(kEye / 34.f) * engine::Mathf::Rad2Deg;
    look->maxPitch = 14.f;
    const auto reach = [&] { return kEye / std::tan(Pitch() * engine::Mathf::Deg2Rad); };
    const auto setReach = [&](float d) {
        camera->setLocalEulerAngles({std::atan(kEye / d) * engine::Mathf::Rad2Deg, 0.f, 0.f});
    };

    struct Tap {
        KeyCode key;
        float metres;
    };
    for (const Tap& tap : {Tap{KeyCode::UpArrow, 0.5f}, Tap{KeyCode::DownArrow, -0.5f}}) {
        // The same half metre is a very different angle at the two distances: about 0.51 degrees
        // from 8 m but 0.06 from 25 m. A tap of fixed angle would fail one of them.
        for (float from : {8.f, 25.f}) {
            SCOPED_TRACE(std::string(engine::KeyName(tap.key)) + " from " + std::to_string(from));
            setReach(from);
            input.KeyPress(Now(), tap.key, 0.05);
            Frames(20);
            EXPECT_NEAR(reach() - from, tap.metres, 0.05f);
        }
    }
    rig->setRotation(engine::Quat::identity);
    input.KeyPress(Now(), KeyCode::RightArrow, 0.05);
    Frames(20);
    EXPECT_NEAR(Yaw(), 1.5f, 0.05f);

    // Held from next to the boat: slow for the first half second, then ever faster.
    setReach(6.f);
    // Held for 4 s, as long as the loop below may count, so the key stays down for the whole
    // crossing.
    input.KeyPress(Now(), KeyCode::UpArrow, 4.0);
    Frames(30);
    const float afterHalf = reach();
    EXPECT_LT(afterHalf - 6.f, 2.f);
    Frames(30);
    const float afterOne = reach();
    // Compares the metres won in the second half second with those won in the first.
    EXPECT_GT(afterOne - afterHalf, afterHalf - 6.f);
    float seconds = 1.f;
    // Steps of 0.1 s until the pitch is at its far limit. If it never gets there the count stops
    // near 4 and fails the 3.5 s bound.
    while (Pitch() > look->minPitch + 1e-3f && seconds < 4.f) {
        Frames(6);
        seconds += 0.1f;
    }
    EXPECT_GT(seconds, 1.5f) << "from the boat to the far water";
    EXPECT_LT(seconds, 3.5f);
    Frames(60);
}

TEST_F(LookTest, ADragOnOpenScreenTurnsTheViewAndOneOnAControlDoesNot) {
    Drag({640.f, 360.f}, {740.f, 410.f});  // 100 px right, 50 up
    // 0.15 degrees per pixel both ways: 100 px give 15, and 50 px up give -7.5.
    EXPECT_NEAR(Yaw(), 15.f, 0.01f);
    EXPECT_NEAR(Pitch(), -7.5f, 0.01f);

    const Vector2 onButton = button->screenRect().center();
    // Ends well outside the button, so what counts is where the drag began. The angles expected
    // are those the first drag left.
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
    // Held past the rim from 0.1 s to 1.1 s. The first 30 frames end at 0.5 s, still held; the
    // next 50 end at about 1.33 s, after the release.
    input.Release(t + 1.1, pastTheRim);
    Frames(30);
    EXPECT_NEAR(look->joystickInput().x, 1.f, 1e-4f);
    EXPECT_NEAR(look->joystickInput().y, 0.f, 1e-4f);
    // The knob moves in canvas units: the 80 px rim divided by the scale of 2/3 is 120, although
    // the pointer is 100 px out.
    EXPECT_NEAR(knob->anchoredPosition().x, 120.f, 0.01f);
    Frames(50);
    // The tolerance leaves room for the turn made while the pointer is still on its way to the
    // rim.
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
        // Switching the control off hides the joystick; a pause leaves it showing.
        EXPECT_EQ(stick->gameObject()->activeSelf(), paused);

        const double t = Now();
        input.KeyPress(t, KeyCode::RightArrow, 0.5);
        input.KeyPress(t, KeyCode::S, 0.5);
        // No frame has run since the keys were queued, so keys and drag start together and play
        // during the same 30 frames.
        Drag({640.f, 360.f}, {900.f, 500.f});
        EXPECT_NEAR(Yaw(), 0.f, 1e-4f);
        EXPECT_NEAR(Pitch(), 0.f, 1e-4f);

        engine::Time::setTimeScale(1.f);
        // Both switches are put back whichever one the case used, and the key press after it shows
        // that the control works again.
        look->SetActiveControl(true);
        EXPECT_TRUE(stick->gameObject()->activeSelf());
        input.KeyPress(Now(), KeyCode::RightArrow, 0.5);
        Frames(40);
        EXPECT_GT(Yaw(), 3.f);
        // The next case expects a yaw of exactly 0, so the turn just made has to be undone.
        rig->setRotation(engine::Quat::identity);
    }
}

}  // namespace
