#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/QueuedInput.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Input::Reset();
        Input::Install();
        Input::AddSource(&script);
    }
    void TearDown() override { Input::Reset(); }

    // What the pointer did on each of `frames` frames of 1/60 s: 'D' down, 'U' up, 'H' held,
    // '.' nothing ('B' down and up in one frame).
    std::string pointerTrace(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            Application::Frame(1.f / 60.f);
            const bool d = Input::GetMouseButtonDown(0), u = Input::GetMouseButtonUp(0);
            out += d && u ? 'B' : d ? 'D' : u ? 'U' : Input::GetMouseButton(0) ? 'H' : '.';
        }
        return out;
    }

    ScriptedInput script;
};

TEST_F(InputTest, ScriptedPressHoldAndReleaseLandOnTheirFrames) {
    // Frame n samples at unscaled time n/60 (the clock advances before the input phase).
    script.Press(2.5 / 60.0, {100.f, 200.f});
    script.Release(5.5 / 60.0, {120.f, 210.f});
    script.Tap(7.5 / 60.0, {5.f, 5.f}, 0.0);
    EXPECT_EQ(pointerTrace(9), "..DHHU.B.");
    EXPECT_EQ(Input::mousePosition(), Vector3(5.f, 5.f, 0.f));
    EXPECT_TRUE(script.idle());
}

TEST_F(InputTest, DragMovesThePointerEachFrameAndEndsWhereItWasAimed) {
    script.Swipe(0.0, {0.f, 0.f}, {300.f, 0.f}, 5.0 / 60.0);
    std::vector<float> xs;
    for (int i = 0; i < 7; ++i) {
        Application::Frame(1.f / 60.f);
        xs.push_back(Input::pointerPosition().x);
    }
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
    EXPECT_NEAR(xs[1], 120.f, 1e-3f);  // two fifths of the way at 2/60 s
    EXPECT_FLOAT_EQ(xs.back(), 300.f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysGoDownHoldAndComeUpOncePerPress) {
    QueuedInput queue;
    Input::AddSource(&queue);
    queue.PushKeyDown(KeyCode::Space);
    queue.PushKeyDown(KeyCode::Space);  // a key repeat from the window system changes nothing
    Application::Frame(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Application::Frame(1.f / 60.f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    queue.PushKeyUp(KeyCode::Space);
    Application::Frame(1.f / 60.f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
    Input::RemoveSource(&queue);
}

TEST(KeyCode, NamesRoundTrip) {
    for (KeyCode k : {KeyCode::A, KeyCode::Space, KeyCode::F12, KeyCode::LeftArrow, KeyCode::Alpha0})
        EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
    EXPECT_EQ(KeyFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("NoSuchKey"), KeyCode::None);
}

}  // namespace

namespace {

// What a pad's button or stick does to the keys bound to it, frame by frame: 'D' down, 'H' held,
// 'U' up, '.' nothing.
class BindingTest : public InputTest {
protected:
    std::string keyTrace(KeyCode key, int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            Application::Frame(1.f / 60.f);
            out += Input::GetKeyDown(key) ? 'D' : Input::GetKeyUp(key) ? 'U' : Input::GetKey(key) ? 'H' : '.';
        }
        return out;
    }
    QueuedInput pad;
};

TEST_F(BindingTest, ABoundButtonPressesItsKeyAndTheStickPressesArrowsWithHysteresis) {
    Input::AddSource(&pad);
    Input::Bind(KeyCode::GamepadA, KeyCode::Space);
    Input::BindStick(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow);
    InputEvent a;
    a.type = InputEvent::Type::KeyDown;
    a.key = KeyCode::GamepadA;
    pad.Push(a);
    EXPECT_EQ(keyTrace(KeyCode::Space, 2), "DH");
    EXPECT_TRUE(Input::GetKey(KeyCode::GamepadA)) << "the pad's own key reads too";
    a.type = InputEvent::Type::KeyUp;
    pad.Push(a);
    EXPECT_EQ(keyTrace(KeyCode::Space, 2), "U.");

    // Up past half its travel presses Up; it is let go only under a third.
    const struct {
        float y;
        const char* up;
    } steps[] = {{0.45f, "."}, {0.6f, "D"}, {0.4f, "H"}, {0.3f, "U"}, {-0.7f, "."}};
    for (const auto& s : steps) {
        InputEvent stick;
        stick.type = InputEvent::Type::Stick;
        stick.stick = {0.f, s.y};
        pad.Push(stick);
        EXPECT_EQ(keyTrace(KeyCode::UpArrow, 1), s.up) << "stick at " << s.y;
    }
    EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
    EXPECT_FLOAT_EQ(Input::leftStick().y, -0.7f);
    Input::RemoveSource(&pad);
}

}  // namespace
