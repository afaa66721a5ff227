// How much one headless frame of the engine core costs per component, with 500 objects that
// each carry a component doing a little work in Update; variants with deeper hierarchies show
// what reading world positions costs.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Times whole calls of engine::Application::Frame with Google Benchmark. For the component
// benchmarks, buildObjects fills a reset engine and runs a first frame untimed, and report turns
// the iterations into a cost per component; the others time scene loads and a frame without
// objects. They share the engine's global state, so each starts from ResetForTests. Drifter is the
// cheap load: its phase gains the frame time and drops by 1 once past 1.
class Drifter : public engine::Component {
public:
    float phase = 0.f;
    void Update() override {
        phase += engine::Time::deltaTime();
        if (phase > 1.f) phase -= 1.f;
    }
};

// Moves itself and reads its world position back, as a follower or a bobber does.
class WorldReader : public engine::Component {
public:
    float sum = 0.f;
    void Update() override {
        // Changes the transform each frame before reading it, so a world position worked out in an
        // earlier frame no longer holds.
        transform()->setLocalPosition(transform()->localPosition() + engine::Vector3{0.f, 0.f, 1e-4f});
        sum += transform()->position().z + transform()->forward().x;
    }
};

// Each object gets its own chain of depth links, so count 500 and depth 8 make 500 × 9 = 4500
// objects but only 500 components. The turns add up: below 8 links of 10° an object is turned by
// 80°.
template <class T>
void buildObjects(int count, int depth) {
    engine::Application::ResetForTests();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* parent = nullptr;
        for (int d = 0; d < depth; ++d) {
            parent = engine::GameObject::Create("link", parent);
            parent->transform()->setLocalPosition({1.f, 0.f, 0.f});
            parent->transform()->setLocalRotation(engine::Quat::Euler(0.f, 10.f, 0.f));
        }
        engine::GameObject::Create("object", parent)->AddComponent<T>();
    }
    engine::Application::Frame(1.f / 60.f);  // Start
}

void report(benchmark::State& state, int components) {
    // kIsRate divides by the elapsed time and kInvert flips the result into seconds per component:
    // 1000 frames of 500 components in 0.01 s give 2e-8 s, or 20 ns.
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * components,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FrameUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    buildObjects<Drifter>(n, 0);
    for (auto _ : state) engine::Application::Frame(1.f / 60.f);
    report(state, n);
    engine::Application::ResetForTests();
}
BENCHMARK(BM_FrameUpdate)->Arg(500)->Arg(5000);

void BM_FrameWorldPosition(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    constexpr int n = 500;
    buildObjects<WorldReader>(n, depth);
    for (auto _ : state) engine::Application::Frame(1.f / 60.f);
    report(state, n);
    engine::Application::ResetForTests();
}
BENCHMARK(BM_FrameWorldPosition)->Arg(0)->Arg(3)->Arg(8);

// Building a scene of n objects and tearing it down again at the next load.
void BM_SceneBuildAndTearDown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Application::ResetForTests();
    engine::SceneManager::RegisterScene("bench_full", [n](engine::Scene&) {
        for (int i = 0; i < n; ++i) engine::GameObject::Create("object")->AddComponent<Drifter>();
    });
    engine::SceneManager::RegisterScene("bench_empty", [](engine::Scene&) {});
    for (auto _ : state) {
        engine::SceneManager::LoadScene("bench_full");
        engine::Application::Frame(1.f / 60.f);
        // Replaces the full scene, so an iteration pays for both building and teardown, and
        // ns_per_object spreads two loads and two frames over n.
        engine::SceneManager::LoadScene("bench_empty");
        engine::Application::Frame(1.f / 60.f);
    }
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Application::ResetForTests();
}
BENCHMARK(BM_SceneBuildAndTearDown)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The cost of a frame with no objects, to set against the component benchmarks.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Application::ResetForTests();
    for (auto _ : state) engine::Application::Frame(1.f / 60.f);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
