// What a step to the next item of the gear shop's showroom costs on the CPU, headless: the arrow's
// press alone (the item's model, texts, chances and button redrawn) and the press with the frame
// that follows it (the UI laid out again), beside an idle frame of the open showroom. The models
// are built once with the menu and kept, so a step only shows one and hides another.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace {

engine::Button* ButtonAt(const std::string& path) {
    engine::RectTransform* rt = engine::UI::Find(path);
    return rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The menu with the showroom open on the rods.
bool OpenShowroom() {
    game::GameOptions o;
    o.scene = "Menu";
    if (!StartHeadlessGame(o)) return false;
    for (int i = 0; i < 30; ++i) engine::Application::Frame(1.f / 60.f);
    engine::Button* shop = ButtonAt("Menu/Main/Shop");
    if (!shop) return false;
    shop->onClick.Invoke();
    for (int i = 0; i < 10; ++i) engine::Application::Frame(1.f / 60.f);
    return engine::UI::FindRect("Menu/Shop/Item/Name").has_value();
}

// Next until the last rod, then back to the first, and so on.
void Step(bool& forward) {
    engine::Button* next = ButtonAt("Menu/Shop/Next");
    engine::Button* prev = ButtonAt("Menu/Shop/Previous");
    if (forward && !next->interactable()) forward = false;
    if (!forward && !prev->interactable()) forward = true;
    (forward ? next : prev)->onClick.Invoke();
}

void BM_ShowroomStep(benchmark::State& state) {
    if (!OpenShowroom()) {
        state.SkipWithError("the showroom did not open");
        return;
    }
    bool forward = true;
    for (auto _ : state) Step(forward);
}
BENCHMARK(BM_ShowroomStep)->Unit(benchmark::kMicrosecond);

void BM_ShowroomStepAndFrame(benchmark::State& state) {
    if (!OpenShowroom()) {
        state.SkipWithError("the showroom did not open");
        return;
    }
    bool forward = true;
    for (auto _ : state) {
        Step(forward);
        engine::Application::Frame(1.f / 60.f);
    }
}
BENCHMARK(BM_ShowroomStepAndFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowroomIdleFrame(benchmark::State& state) {
    if (!OpenShowroom()) {
        state.SkipWithError("the showroom did not open");
        return;
    }
    for (auto _ : state) engine::Application::Frame(1.f / 60.f);
}
BENCHMARK(BM_ShowroomIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
