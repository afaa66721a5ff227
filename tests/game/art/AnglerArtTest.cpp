/*
 * Plays the angler's cast and reel-in on a real rod model and judges the motion by the height of
 * the rod tip. The fixture hangs the rod and arms from a mount under a camera, attaches the
 * animator to the mount and records the resting height. The tests then set triggers, run frames
 * for a given time and compare state and height. The times follow one another, so each check
 * depends on the frames already run.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/art/AnglerArt.h"
#include "game/art/RodArt.h"

using namespace engine;
using game::art::AnglerArt;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Runs whole frames only. Adding 0.5 rounds to the nearest count, so 0.4 s gives 24 frames even if
// the division lands just below 24.
void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Application::Frame(kFrame);
}

// The rod tip's height in the camera's space: what the player sees of the swing.
float tipHeight(const Transform* mount) {
    // The path names rod 5 because SetUp builds that one; another rod there would not be found and
    // the height would read as 0.
    const Transform* anchor = mount->Find("Rod 5/LineAnchor");
    return anchor ? (mount->parent()->InverseTransformPoint(anchor->position())).y : 0.f;
}

class AnglerArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        camera = GameObject::Create("Camera");
        mount = GameObject::Create("RodMount", camera);
        mount->transform()->setLocalPosition(AnglerArt::kRodMountPosition);
        mount->transform()->setLocalEulerAngles(AnglerArt::kRodMountEuler);
        game::art::RodArt::BuildRod(5, mount);
        AnglerArt::BuildArms(mount);
        anim = camera->AddComponent<Animator>();
        AnglerArt::SetupAnglerAnimator(*anim, mount->transform());
        // One frame lets the animator apply its idle pose, so the resting height is measured from
        // that pose.
        run(kFrame);
        restTip = tipHeight(mount->transform());
    }
    GameObject* camera = nullptr;
    GameObject* mount = nullptr;
    Animator* anim = nullptr;
    float restTip = 0.f;
};

TEST_F(AnglerArtTest, TheCastSwingsBackThenForwardAndHoldsTheRodOverTheWater) {
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->SetTrigger("Fishing");
    run(0.4f);
    EXPECT_TRUE(anim->IsInState("Fishing"));
    EXPECT_GT(tipHeight(mount->transform()), restTip + 0.3f) << "back swing raises the tip over the shoulder";
    // This makes 0.95 s since the trigger, by which time the cast is over.
    run(0.55f);
    // At the release the rod points down the cast, lower than at rest, and stays out.
    EXPECT_TRUE(anim->IsInState("Out"));
    EXPECT_LT(tipHeight(mount->transform()), restTip - 0.3f);
    run(2.f);
    EXPECT_TRUE(anim->IsInState("Out"));
}

TEST_F(AnglerArtTest, TheReelInLiftsTheRodAndReturnsToRest) {
    anim->SetTrigger("Fishing");
    // Well past the 0.95 s at which the cast test already finds the rod held out.
    run(1.5f);
    const float out = tipHeight(mount->transform());
    anim->SetTrigger("EndFishing");
    run(1.f);
    EXPECT_TRUE(anim->IsInState("EndFishing"));
    EXPECT_GT(tipHeight(mount->transform()), out + 0.3f);
    run(2.2f);
    EXPECT_TRUE(anim->IsInState("Idle"));
    // The tolerance is small beside the 0.3 swings checked elsewhere, so a rod left raised or
    // lowered would fail.
    EXPECT_NEAR(tipHeight(mount->transform()), restTip, 0.08f);
}

TEST(AnglerArt, ADestroyedMountIsLeftAlone) {
    engine::ResetEngineForTests();
    GameObject* go = GameObject::Create("Angler");
    GameObject* m = GameObject::Create("Mount");
    auto* anim = go->AddComponent<Animator>();
    AnglerArt::SetupAnglerAnimator(*anim, m->transform());
    Object::Destroy(m);
    // A frame passes so that the destruction has taken effect before the trigger is set.
    Application::Frame(kFrame);
    anim->SetTrigger("Fishing");
    Application::Frame(kFrame);  // poses nothing, and must not crash
    EXPECT_TRUE(anim->IsInState("Fishing"));
}

}  // namespace
