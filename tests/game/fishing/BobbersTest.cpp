/*
 * Covers three pieces of the water scene: a bobber that reacts when it hits water, a current that
 * pushes floating bodies, and a boat that rocks. The bobber tests share a fixture with real
 * physics, where a drop ends in a collision whose effects are read from particles, sounds, label
 * and velocity. The other two build their own small scenes, step about one or two seconds of
 * frames, and compare the motion with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Modules.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BoatShaker.h"
#include "game/fishing/BobberInteraction.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/WaterFlow.h"

namespace {

// Notes the bobber's velocity at each new contact, after the bobber's own handler has run.
class ContactLog : public engine::Component {
public:
    std::vector<engine::Vector3> velocities;
    void OnCollisionEnter(engine::Collision&) override {
        // Read at the moment of contact, since later physics steps could change the velocity
        // again.
        velocities.push_back(GetComponent<engine::Rigidbody>()->velocity());
    }
};

// A bobber (body, sphere, water handler, effects with a splash emitter that is not simulated, so
// every splash's 30 particles stay countable), a wide surface below it, and a sound board whose
// bobber and reel sources hold a long tone.
class BobbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        using engine::GameObject;
        engine::ResetEngineForTests();
        engine::Physics::Install();
        engine::AudioMixer::Install();

        // Five seconds of tone, longer than a drop may take, so a source that is silent after a
        // touch was stopped.
        auto clip = engine::Synth::ToClip("tone", engine::Synth::Tone(engine::Wave::Sine, 300.f, 300.f, 5.f));
        GameObject* sounds = GameObject::Create("Sounds");
        sounds->SetActive(false);
        auto* board = sounds->AddComponent<AudioController>();
        bobberSound = sounds->AddComponent<engine::AudioSource>();
        reelSound = sounds->AddComponent<engine::AudioSource>();
        bobberSound->setClip(clip);
        reelSound->setClip(clip);
        board->BobberAudio = bobberSound;
        board->ReelAudio = reelSound;
        sounds->SetActive(true);

        surface = GameObject::Create("Surface");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        surface->transform()->setPosition({0.f, -0.5f, 0.f});
        surface->AddComponent<engine::BoxCollider>()->setSize({50.f, 1.f, 50.f});

        GameObject* bobberGo = GameObject::Create("Bobber");
        bobberGo->SetActive(false);
        bobberGo->transform()->setPosition({0.f, 1.f, 0.f});
        body = bobberGo->AddComponent<engine::Rigidbody>();
        bobberGo->AddComponent<engine::SphereCollider>()->setRadius(0.05f);
        effects = bobberGo->AddComponent<BobbersController>();
        bobberGo->AddComponent<BobberInteraction>();
        // Added after BobberInteraction because the log relies on that handler having run first.
        // Swapped round, it would note the velocity from before the bobber is stopped.
        log = bobberGo->AddComponent<ContactLog>();
        GameObject* splashGo = GameObject::Create("Splash", bobberGo);
        splash = splashGo->AddComponent<engine::ParticleSystem>();
        // No particles may appear by themselves, or the counts would not show what a splash
        // emitted.
        splash->playOnAwake = false;
        effects->particleTransform = splashGo->transform();
        label = GameObject::Create("Label", bobberGo)->AddComponent<engine::TextMesh>();
        label->text.clear();
        effects->textMesh = label;
        bobberGo->SetActive(true);
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    // Drops the bobber from 1 m, drifting sideways, and runs until it has touched down.
    void Drop() {
        body->setPosition({0.f, 1.f, 0.f});
        // The sideways speed lets a test tell a bobber stopped by the water from one that merely
        // lost its fall on landing.
        body->setVelocity({2.f, 0.f, 0.f});
        const std::size_t before = log->velocities.size();
        // Ends at the first new contact; the limit of 120 frames, 2 s, keeps a bobber that never
        // lands from looping forever.
        for (int i = 0; i < 120 && log->velocities.size() == before; ++i) engine::Application::Frame(1 / 60.f);
        ASSERT_EQ(log->velocities.size(), before + 1);
    }

    engine::GameObject* surface = nullptr;
    engine::Rigidbody* body = nullptr;
    BobbersController* effects = nullptr;
    ContactLog* log = nullptr;
    engine::ParticleSystem* splash = nullptr;
    engine::TextMesh* label = nullptr;
    engine::AudioSource* bobberSound = nullptr;
    engine::AudioSource* reelSound = nullptr;
};

TEST_F(BobbersTest, TwoTouchesOfTheWaterSplashOnceAndBothStopTheBobber) {
    // The tag is what makes the surface count as water; the next test drops onto the same box
    // without it.
    surface->setTag("Water");
    // Started by hand so that the touch has something to stop.
    reelSound->Play();

    Drop();
    EXPECT_FALSE(effects->isCanEmit);
    EXPECT_EQ(splash->particleCount(), BobbersController::kSplashParticles);
    EXPECT_NEAR(splash->transform()->position().y, body->position().y - 0.1f, 0.02f);  // just below the bobber
    EXPECT_TRUE(bobberSound->isPlaying());
    EXPECT_FALSE(reelSound->isPlaying());
    EXPECT_EQ(log->velocities.back(), engine::Vec3::zero);

    // Played again to show which effects happen once. The second touch adds no particles and
    // leaves the reel running, but still brings the bobber to rest.
    reelSound->Play();
    Drop();
    EXPECT_EQ(splash->particleCount(), BobbersController::kSplashParticles);
    EXPECT_TRUE(reelSound->isPlaying());
    EXPECT_EQ(log->velocities.back(), engine::Vec3::zero);
}

TEST_F(BobbersTest, AnythingButWaterIsIgnored) {
    Drop();
    EXPECT_TRUE(effects->isCanEmit);
    EXPECT_EQ(splash->particleCount(), 0);
    // The drift survives the landing, which shows that the zero velocity in the water test comes
    // from the handler and not from the collision.
    EXPECT_NE(log->velocities.back(), engine::Vec3::zero);
}

TEST_F(BobbersTest, ASplashWithoutAPlaceIsSilentAndStaysWhereTheEmitterIs) {
    const engine::Vector3 at = splash->transform()->position();
    // Called without a position, the splash uses up its single go and emits as usual, but neither
    // moves the emitter nor plays the bobber sound.
    effects->Emit();
    EXPECT_FALSE(effects->isCanEmit);
    EXPECT_EQ(splash->particleCount(), BobbersController::kSplashParticles);
    EXPECT_EQ(splash->transform()->position(), at);
    EXPECT_FALSE(bobberSound->isPlaying());
}

TEST_F(BobbersTest, TheLabelShowsFourCharactersAndAnM) {
    // The text is cut, not rounded, and the sign and the point count among the four characters:
    // "12.34" gives "12.3m" and "-0.51" gives "-0.5m". Shorter text is kept whole, and an empty
    // one stays empty with no unit.
    const struct {
        const char* in;
        const char* shown;
    } cases[] = {
        {"7.2345", "7.23m"}, {"12.34", "12.3m"}, {"7.23", "7.23m"}, {"5", "5m"}, {"", ""}, {"-0.51", "-0.5m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        effects->SetTextMesh(c.in);
        EXPECT_EQ(label->text, c.shown);
    }
}

TEST(WaterFlow, PushesEveryBodyBelowItAlongTheCurrentEachPhysicsStep) {
    engine::ResetEngineForTests();
    engine::Physics::Install();
    engine::GameObject* flowGo = engine::GameObject::Create("Flow");
    // Inactive until the direction is set and the floating bodies are attached below it, so the
    // flow starts with everything in place.
    flowGo->SetActive(false);
    auto* flow = flowGo->AddComponent<WaterFlow>();
    engine::GameObject* direction = engine::GameObject::Create("Direction");
    direction->transform()->setRotation(engine::Quat::Euler(0.f, 90.f, 0.f));  // forward is +x
    flow->dirFlowTransform = direction->transform();
    std::vector<engine::Rigidbody*> bodies;
    // Two masses show that the push is a force and not a set speed.
    for (const float mass : {1.f, 2.f}) {
        auto* b = engine::GameObject::Create("Float", flowGo)->AddComponent<engine::Rigidbody>();
        b->setUseGravity(false);
        b->setMass(mass);
        bodies.push_back(b);
    }
    flowGo->SetActive(true);

    for (int i = 0; i < 60; ++i) engine::Application::Frame(1 / 60.f);  // 50 steps of 0.02 s
    EXPECT_NEAR(flow->dir.x, 1.f, 1e-5f);
    // Velocity is force times time over mass: 1 * 1 / 1 = 1 here and 1 * 1 / 2 = 0.5 for the
    // heavier body. One step adds 0.02 to the lighter one, so the margin allows for one step more
    // or less.
    EXPECT_NEAR(bodies[0]->velocity().x, 1.f, 0.03f);  // a force of 1 for about a second
    EXPECT_NEAR(bodies[1]->velocity().x, 0.5f, 0.02f);
    EXPECT_NEAR(bodies[0]->velocity().z, 0.f, 1e-5f);

    engine::Object::Destroy(bodies[1]->gameObject());
    // The flow steps on after one of its bodies has been destroyed; the test has only to get
    // through this frame.
    engine::Application::Frame(1 / 60.f);  // a body that is gone is skipped
    engine::ResetEngineForTests();
}

TEST(BoatShaker, RocksUpAndTiltsAboutItsSideAndBackEachLeg) {
    engine::ResetEngineForTests();
    engine::Tweens::Install();
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->SetActive(false);
    boat->transform()->setLocalPosition({0.f, 1.f, 0.f});
    auto* shaker = boat->AddComponent<BoatShaker>();
    // The time of one leg, up or down, so a full rock takes 2 s.
    shaker->duration = 1.f;
    boat->SetActive(true);

    auto run = [](double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.02 s is 61.2 frames and gives 61, one
        // more than a leg, and 1.0 s gives 60.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine::Application::Frame(1 / 60.f);
    };
    run(1.02);  // one leg
    // The boat starts at y = 1 and rises by 2 over the leg while it tilts 4 degrees about x.
    EXPECT_NEAR(boat->transform()->localPosition().y, 3.f, 0.01f);
    EXPECT_NEAR(boat->transform()->localEulerAngles().x, 4.f, 0.05f);
    run(1.0);  // and back
    // After 121 frames, just over 2 s, both height and tilt are back at their start, so the legs
    // do not add up.
    EXPECT_NEAR(boat->transform()->localPosition().y, 1.f, 0.01f);
    EXPECT_NEAR(boat->transform()->localEulerAngles().x, 0.f, 0.05f);
    engine::ResetEngineForTests();
}

}  // namespace
