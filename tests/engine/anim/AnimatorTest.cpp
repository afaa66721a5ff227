/*
 * Checks two ways of posing an object over time: a state machine moved by triggers and conditions,
 * and a set of named clips played or set by hand. Both fixtures reset the application, build one
 * object and let its pose functions write time into the position, so a test can read the pose back
 * as a number. Time passes only through run, in fixed steps, which makes each expected value
 * simple arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Sixty frames make one second, so run(15) is 0.25 s.
constexpr float kFrame = 1.f / 60.f;

void run(int frames) {
    for (int i = 0; i < frames; ++i) Application::Frame(kFrame);
}

// An angler that idles, throws when told, holds the rod after the throw and reels in: each
// state writes its normalised time into one axis of the root so the tests can see the pose.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        go = GameObject::Create("angler");
        anim = go->AddComponent<Animator>();
        // Captures the axis by value because the pose functions outlive SetUp. Each changes one
        // component and keeps the other two; Idle and Reel share x.
        auto axis = [](int i) {
            return [i](Transform* root, float t) {
                Vector3 p = root->localPosition();
                p[i] = t;
                root->setLocalPosition(p);
            };
        };
        anim->AddState("Idle", 2.f, axis(0), "", true);
        anim->AddState("Cast", 0.5f, axis(1), "Hold");
        anim->AddState("Hold", 1.f, axis(2), "", true);
        anim->AddState("Reel", 0.5f, axis(0), "Idle");
        anim->AddTransition("Fishing", "Cast");
        // The third argument limits this transition to Hold, while "Fishing" names no source
        // state.
        anim->AddTransition("EndFishing", "Reel", "Hold");
        // Subscribed before the first frame, early enough to record the entry into Idle as well.
        anim->stateEntered.Add([this](const std::string& s) { entered.push_back(s); });
    }

    GameObject* go = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggerStartsAStateAndTheNextOneFollows) {
    run(1);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("Fishing");
    run(15);  // a quarter second into the half-second throw
    EXPECT_EQ(anim->currentState(), "Cast");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 1e-3f);
    EXPECT_FALSE(anim->GetTrigger("Fishing"));  // taken by the transition
    // 45 frames are 0.75 s: 0.5 s finish Cast and the remaining 0.25 s are a quarter of the
    // one-second Hold. Dropping the remainder would make Hold start late.
    run(30);  // the throw ends after 30 frames; the rest of the time runs on in "Hold"
    EXPECT_EQ(anim->currentState(), "Hold");
    EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-3f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Cast", "Hold"}));
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanTakeIt) {
    run(1);
    anim->SetTrigger("EndFishing");  // only the hold can reel in
    run(10);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_TRUE(anim->GetTrigger("EndFishing"));
    anim->Play("Hold");
    // The trigger set earlier is still pending, so a single frame in Hold is enough to take it.
    run(1);
    EXPECT_EQ(anim->currentState(), "Reel");
    // 40 frames are about 0.67 s, longer than the 0.5 s Reel, which then hands over to Idle.
    run(40);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("EndFishing");
    anim->ResetTrigger("EndFishing");
    EXPECT_FALSE(anim->GetTrigger("EndFishing"));
}

TEST_F(AnimatorTest, SpeedScalesAndDisablingHolds) {
    anim->Play("Hold");
    // 0.25 s at double speed covers 0.5 s of the one-second Hold.
    anim->speed = 2.f;
    run(15);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    anim->setEnabled(false);
    run(15);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ConditionOnAParameterMovesTheMachine) {
    anim->AddConditionTransition("Idle", "Hold", [](const Animator& a) { return a.GetBool("bite"); });
    // "bite" has not been set yet and must read as false, or the machine would leave Idle here.
    run(2);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetBool("bite", true);
    run(1);
    EXPECT_EQ(anim->currentState(), "Hold");
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        go = GameObject::Create("needle");
        anim = go->AddComponent<Animation>();
        // Here t is the clip's time in seconds, not a share of its length as in the Animator's
        // states; the Spin check below depends on that.
        auto slide = [](Transform* root, float t) { root->setLocalPosition({t, 0.f, 0.f}); };
        anim->AddClip("SliderMove", 1.f, slide);
        anim->AddClip("Spin", 0.5f, slide, WrapMode::Loop);
    }
    float x() const { return go->transform()->localPosition().x; }

    GameObject* go = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, SettingTheTimePosesTheModel) {
    anim->SetTime("SliderMove", 0.3f);
    EXPECT_FLOAT_EQ(x(), 0.3f);  // at once
    (*anim)["SliderMove"].time = 0.7f;
    // Writing the field only stores the time; unlike SetTime, it leaves the pose alone until a
    // frame runs, even though nothing is playing.
    EXPECT_FLOAT_EQ(x(), 0.3f);
    run(1);
    EXPECT_FLOAT_EQ(x(), 0.7f);  // at the next frame
    EXPECT_FALSE(anim->isPlaying());
    // An unknown name must still yield something whose time can be written.
    EXPECT_NO_FATAL_FAILURE((*anim)["missing"].time = 1.f);
}

TEST_F(AnimationTest, PlayedClipsStopOrWrapAtTheirEnd) {
    ASSERT_TRUE(anim->Play("SliderMove"));
    run(30);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    // 70 frames in all, about 1.17 s, which is past the end of the one-second clip.
    run(40);
    EXPECT_FALSE(anim->IsPlaying("SliderMove"));
    EXPECT_FLOAT_EQ(x(), 1.f);  // holds the last pose

    anim->Play("Spin");
    run(36);  // 0.6 s of a 0.5 s loop
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // 0.6 s wraps to 0.1 s; as a share of the clip it would have been 0.2.
    EXPECT_NEAR(x(), 0.1f, 1e-3f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("missing"));
}

}  // namespace
