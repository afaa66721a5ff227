// Wall milliseconds for one whole tournament (180 seconds of game time at 60 frames a game second)
// played headless by the built-in player from the menu: choosing the mission, the loading screen,
// the fishing, the end-of-game menu and the way back to the menu. Target: 60 ms or less on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

constexpr float kDt = 1.f / 60.f;

// A fresh run of the program up to its first frame, with a profile that has seen the tutorial.
bool StartRun() {
    game::GameOptions options;
    options.mode = "tournament";
    options.autoplay = true;
    if (!StartHeadlessGame(options)) return false;
    for (int i = 0; i < 3 && !engine::FindObjectOfType<AutoPlayer>(); ++i) engine::Application::Frame(kDt);
    AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
    if (!p) return false;
    p->output = [](const std::string&) {};
    p->quitWhenDone = false;
    return true;
}

void BM_WholeTournament(benchmark::State& state) {
    long frames = 0;
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = StartRun();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the built-in player did not start");
            return;
        }
        const engine::Ref<AutoPlayer> player(engine::FindObjectOfType<AutoPlayer>());
        // Generous: the tournament's 180 s plus the menu, the loading screen and the advert.
        for (int i = 0; i < 60 * 600 && player && !player->done(); ++i, ++frames) engine::Application::Frame(kDt);
        if (player) games += static_cast<int>(player->log().games().size());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.SetLabel("Lake, mission 1, from the menu, 1/60 s frames");
}
BENCHMARK(BM_WholeTournament)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
