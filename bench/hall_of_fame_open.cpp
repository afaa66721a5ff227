// What opening the hall of fame costs on the CPU with the whole authored set of achievements: the
// panel's activation (level, experience, the list cleared and a row made for every achievement),
// and that plus the frame that lays the rows out and meshes them. Headless, the menu scene at
// 1280x720; a profile with a few achievements waiting, a few claimed and the rest open. Reports
// microseconds per opening.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/core/PlayerData.h"

namespace {

constexpr float kDt = 1.f / 60.f;

// The menu scene up with its hall of fame closed; null when it could not get there.
engine::GameObject* StartTheMenu() {
    game::GameOptions options;
    options.scene = "Menu";
    if (!StartHeadlessGame(options)) return nullptr;
    for (int i = 0; i < 10; ++i) engine::Application::Frame(kDt);
    PlayerData* p = PlayerData::instance.get();
    engine::RectTransform* hall = engine::UI::Find("Menu/HallOfFame");
    if (!p || !hall) return nullptr;
    auto& set = p->achievementsData->achievements;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i % 5 == 1) set[i]->info = {true, set[i]->RequireActionCount(), true};
        if (i % 5 == 3) set[i]->info = {true, set[i]->RequireActionCount(), false};
    }
    return hall->gameObject();
}

void Open(benchmark::State& state, bool withFrame) {
    engine::GameObject* hall = StartTheMenu();
    if (!hall) {
        state.SkipWithError("the menu's hall of fame was not found");
        return;
    }
    for (auto _ : state) {
        hall->SetActive(true);
        if (withFrame) engine::Application::Frame(kDt);
        state.PauseTiming();
        hall->SetActive(false);
        engine::Application::Frame(kDt);  // the closed list's rows go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["achievements"] = static_cast<double>(PlayerData::instance->achievementsData->achievements.size());
}

void BM_HallOfFameOpen(benchmark::State& state) {
    Open(state, false);
    state.SetLabel("activation: the list filled");
}
void BM_HallOfFameOpenAndFirstFrame(benchmark::State& state) {
    Open(state, true);
    state.SetLabel("activation and the menu frame that shows it (headless)");
}
BENCHMARK(BM_HallOfFameOpen)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_HallOfFameOpenAndFirstFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
