// A world with the physics step installed, plus the few objects the physics tests build on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

namespace physics_test {

using namespace engine;

// Writes down every physics callback its object receives.
class Recorder : public Component {
public:
    // Entries stand in order of arrival and name the other object, as in "enter zone". Tests
    // compare the whole list, so an extra, missing or misplaced callback fails.
    std::vector<std::string> log;
    // A copy of the latest collision, so it can be read after the callback has returned. It means
    // something only once the log holds a hit.
    Collision last;
    void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.gameObject()->name()); }
    void OnCollisionEnter(Collision& c) override {
        log.push_back("hit " + c.gameObject->name());
        last = c;
    }
};

class PhysicsTest : public ::testing::Test {
public:
    // Seconds per frame. Expected values are worked out from it, so it must equal the engine's
    // fixed step; 50 steps make one second.
    static constexpr float kStep = 0.02f;

    // Frames of exactly one fixed step each (at time scale 1).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Application::Frame(kStep);
    }

    // A dynamic sphere, placed before its components are added so that it starts where it is meant
    // to.
    static Rigidbody* Ball(const std::string& name, const Vector3& at, float radius = 0.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        go->AddComponent<SphereCollider>()->setRadius(radius);
        return go->AddComponent<Rigidbody>();
    }

    // No Rigidbody is added, so the box is static, and collisions with it report a null rigidbody.
    static BoxCollider* Box(const std::string& name, const Vector3& at, const Vector3& size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return box;
    }

    // The recorder sits on the object that owns c and logs only what happens from then on.
    static Recorder* Record(Component* c) { return c->gameObject()->AddComponent<Recorder>(); }

protected:
    void SetUp() override {
        Application::ResetForTests();
        Physics::Install();
    }
    void TearDown() override {
        Application::ResetForTests();
        Physics::Reset();
    }
};

}  // namespace physics_test
