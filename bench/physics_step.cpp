// What one fixed physics step costs with 50 sphere bodies among 100 static boxes (a tiled floor
// with posts and two trigger zones), reported in microseconds per step: once with the bodies
// resting on the floor (every body in contact) and once with them
// flying fast above it.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

std::vector<Rigidbody*> BuildWorld(float dropHeight) {
    Application::ResetForTests();
    Physics::Install();
    // 10 × 9 floor tiles, 8 posts and 2 trigger zones: 100 static boxes.
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 9; ++z) {
            GameObject* tile = GameObject::Create("tile");
            tile->transform()->setPosition({x * 2.f, -0.5f, z * 2.f});
            tile->AddComponent<BoxCollider>()->setSize({2.f, 1.f, 2.f});
        }
    for (int i = 0; i < 10; ++i) {
        GameObject* post = GameObject::Create(i < 8 ? "post" : "zone");
        post->transform()->setPosition({1.f + i * 2.f, 1.f, i < 8 ? 17.f : 8.f});
        post->transform()->setEulerAngles({0.f, 20.f * i, 0.f});
        auto* box = post->AddComponent<BoxCollider>();
        box->setSize(i < 8 ? Vector3(0.5f, 2.f, 0.5f) : Vector3(6.f, 2.f, 6.f));
        box->setIsTrigger(i >= 8);
    }
    std::vector<Rigidbody*> bodies;
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->setPosition(
            {Random::Range(0.f, 18.f), dropHeight + Random::Range(0.f, 2.f), Random::Range(0.f, 16.f)});
        ball->AddComponent<SphereCollider>()->setRadius(0.2f);
        bodies.push_back(ball->AddComponent<Rigidbody>());
    }
    return bodies;
}

void BM_StepResting(benchmark::State& state) {
    BuildWorld(0.5f);
    for (int i = 0; i < 200; ++i) Physics::Step(0.02f);  // let them settle
    for (auto _ : state) Physics::Step(0.02f);
    state.SetLabel("50 bodies in contact, 100 static boxes");
}
BENCHMARK(BM_StepResting)->Unit(benchmark::kMicrosecond);

void BM_StepFlying(benchmark::State& state) {
    // Weightless and fast (a thrown bobber's speed), so every body is swept each step.
    std::vector<Rigidbody*> bodies = BuildWorld(30.f);
    Physics::setGravity(Vec3::zero);
    for (Rigidbody* b : bodies) b->setVelocity({Random::Range(-10.f, 10.f), 0.f, Random::Range(-10.f, 10.f)});
    for (auto _ : state) Physics::Step(0.02f);
    state.SetLabel("50 bodies in the air, 100 static boxes");
}
BENCHMARK(BM_StepFlying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
