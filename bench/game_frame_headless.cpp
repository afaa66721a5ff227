// Microseconds per frame of the game scene in the middle of a fight, headless (no drawing): the
// fishing loop, physics, tweens, routines, particles, the HUD's layout and draw list. The line is
// held in the safe band and the prompts are left to time out, so the fight never ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "HeadlessGame.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"

namespace {

constexpr float kDt = 1.f / 60.f;

void Frame() {
    engine::Application::Frame(kDt);
}

// Keeps the tension inside the band, as a steady hand on the button would.
void HoldTheLine(GameController* gc) {
    if (gc->tension() < 0.45f)
        gc->OnFishingButtonDown();
    else if (gc->tension() > 0.6f)
        gc->OnFishingButtonUp();
}

// The game scene with a fish on the line; null when it could not get there.
GameController* StartAFight() {
    game::GameOptions options;
    options.mode = "free";
    if (!StartHeadlessGame(options)) return nullptr;
    for (int i = 0; i < 10; ++i) Frame();
    GameController* gc = GameController::insctance;
    if (!gc) return nullptr;
    gc->OnFishingButtonClick();  // aim
    for (int i = 0; i < 20; ++i) Frame();
    gc->OnFishingButtonClick();  // throw
    for (int i = 0; i < 60 * 8 && !gc->isFishPeck; ++i) Frame();
    return gc->isFishPeck ? gc : nullptr;
}

void BM_GameFrameDuringAFight(benchmark::State& state) {
    GameController* gc = StartAFight();
    if (!gc) {
        state.SkipWithError("the game scene did not reach a fight");
        return;
    }
    for (auto _ : state) {
        HoldTheLine(gc);
        Frame();
    }
    state.counters["still fighting"] = gc->isFishPeck ? 1 : 0;
    state.SetLabel("headless, 1280x720 HUD, fish on the line");
}
BENCHMARK(BM_GameFrameDuringAFight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
