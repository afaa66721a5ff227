/*
 * Moves bodies in and out of trigger zones and checks the enter and exit callbacks on both sides.
 * A pair reports one enter when the overlap starts and one exit when it ends by movement, and at
 * least one of the two needs a body. Switching off or destroying either side ends the overlap
 * without an exit. The tests compare whole logs, so a repeated or stray callback shows up too.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using TriggerTest = PhysicsTest;
using Log = std::vector<std::string>;

TEST_F(TriggerTest, ABodyCrossingAZoneEntersOnceAndExitsOnceOnBothSides) {
    // A zone of either shape, crossed by a falling sphere or by a kinematic box moved by hand.
    for (bool sphereZone : {false, true}) {
        for (bool kinematic : {false, true}) {
            Application::ResetForTests();
            Physics::Install();
            Collider* zone = nullptr;
            if (sphereZone) {
                GameObject* go = GameObject::Create("zone");
                auto* s = go->AddComponent<SphereCollider>();
                s->setRadius(1.f);
                zone = s;
            } else {
                zone = Box("zone", Vec3::zero, {2.f, 2.f, 2.f});
            }
            // Set here for both shapes, since Box makes a solid collider unless told otherwise.
            zone->setIsTrigger(true);
            GameObject* mover = GameObject::Create("mover");
            mover->transform()->setPosition({0.2f, 3.f, 0.f});
            // The body goes on before its collider here, the other way round from Ball.
            Rigidbody* rb = mover->AddComponent<Rigidbody>();
            if (kinematic) {
                mover->AddComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
                rb->setIsKinematic(true);
            } else {
                mover->AddComponent<SphereCollider>()->setRadius(0.15f);
                rb->setUseGravity(false);
                rb->setVelocity({0.f, -3.f, 0.f});
            }
            auto* zoneLog = Record(zone);
            auto* moverLog = Record(rb);
            for (int i = 0; i < 100; ++i) {
                // 0.06 a frame equals the sphere's 3 · 0.02 a step, so both movers follow the same
                // path. At i = 40 they are at 3 - 41 · 0.06 = 0.54, inside the zone that ends at
                // ±1, and after 100 frames they are at -3.
                if (kinematic) mover->transform()->Translate({0.f, -0.06f, 0.f});
                Steps(1);
                if (i == 40) {
                    EXPECT_EQ(zoneLog->log, Log{"enter mover"});  // inside, still one enter
                }
            }
            const char* what = kinematic ? "kinematic box" : "sphere";
            EXPECT_EQ(zoneLog->log, (Log{"enter mover", "exit mover"})) << what << sphereZone;
            EXPECT_EQ(moverLog->log, (Log{"enter zone", "exit zone"})) << what << sphereZone;
            EXPECT_LT(mover->transform()->position().y, -2.f);  // a trigger holds nothing up
        }
    }
}

TEST_F(TriggerTest, ZonesWithoutABodyIgnoreEachOtherAndStaticColliders) {
    auto* zone = Box("zone", Vec3::zero, {2.f, 2.f, 2.f}, true);
    Box("rock", Vec3::zero, {1.f, 1.f, 1.f});
    Box("other zone", {0.5f, 0.f, 0.f}, {2.f, 2.f, 2.f}, true);
    // All three boxes overlap from the start but none has a Rigidbody, so no pair may report
    // anything.
    auto* log = Record(zone);
    Steps(5);
    EXPECT_TRUE(log->log.empty());
}

TEST_F(TriggerTest, SwitchingOffInsideAZoneLeavesSilentlyAndComingBackEntersAgain) {
    auto* zone = Box("zone", Vec3::zero, {4.f, 4.f, 4.f}, true);
    Rigidbody* bobber = Ball("bobber", Vec3::zero, 0.1f);
    bobber->setUseGravity(false);
    auto* zoneLog = Record(zone);
    Steps(2);
    bobber->gameObject()->SetActive(false);
    Steps(3);
    // No exit has been added, although the bobber left the world while inside.
    EXPECT_EQ(zoneLog->log, Log{"enter bobber"});
    bobber->gameObject()->SetActive(true);
    Steps(3);
    zone->setEnabled(false);
    Steps(2);
    zone->setEnabled(true);
    Steps(2);
    // One enter at the start, one when the bobber came back and one when the zone was switched on
    // again, with no exit in between.
    EXPECT_EQ(zoneLog->log, (Log{"enter bobber", "enter bobber", "enter bobber"}));

    // A zone destroyed with the bobber inside is simply gone.
    auto* bobberLog = Record(bobber);
    // The bobber's recorder was attached after the last enter, so it starts empty and an exit
    // caused by the removal would be the only entry.
    Object::Destroy(zone->gameObject());
    Steps(3);
    EXPECT_TRUE(bobberLog->log.empty());
}

TEST_F(TriggerTest, OnlyEnabledComponentsOfActiveObjectsHearCallbacks) {
    auto* zone = Box("zone", Vec3::zero, {2.f, 2.f, 2.f}, true);
    Rigidbody* bobber = Ball("bobber", {0.f, 3.f, 0.f}, 0.1f);
    bobber->setUseGravity(false);
    // Left as added, with nothing switched off, so this recorder does hear the enter. It shows
    // that the event reached the object on which the disabled Quiet stays at 0.
    auto* deaf = bobber->gameObject()->AddComponent<Recorder>();
    struct Quiet : Behaviour {
        int heard = 0;
        void OnTriggerEnter(Collider&) override { ++heard; }
    };
    auto* off = bobber->gameObject()->AddComponent<Quiet>();
    off->setEnabled(false);
    auto* on = zone->gameObject()->AddComponent<Quiet>();
    // Moved straight from y = 3 into the zone, so a single step has to find the overlap.
    bobber->transform()->setPosition(Vec3::zero);
    Steps(1);
    EXPECT_EQ(deaf->log, Log{"enter zone"});
    EXPECT_EQ(off->heard, 0);
    EXPECT_EQ(on->heard, 1);
}

}  // namespace
}  // namespace physics_test
