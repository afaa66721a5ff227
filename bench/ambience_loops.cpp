// What making each ambience loop costs: the wall time of one loop's synthesis and the CPU time all
// its threads spent, with its layers made one after the other (as the game makes it, on a thread of
// its own beside the frames: the menu's from the start-up's helper while the window opens, a
// place's as its game scene is built) and on a few threads at once (a loop asked for before it
// could be prepared); and the mixer's cost of playing one loop, per second of sound at 48 kHz.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/art/AmbienceSounds.h"

namespace {

using game::art::AmbienceKind;
using game::art::AmbienceSounds;

void BM_AmbienceLoopMade(benchmark::State& state) {
    const auto kind = static_cast<AmbienceKind>(state.range(0));
    const bool several = state.range(1) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(AmbienceSounds::BuildSamples(kind, several));
    state.SetLabel(std::string(AmbienceSounds::Name(kind)) + (several ? ", several threads" : ", one thread"));
    state.counters["MB"] = static_cast<double>(AmbienceSounds::kLoopSeconds) * AmbienceSounds::kRate * 2 * 4 / 1e6;
}
BENCHMARK(BM_AmbienceLoopMade)
    ->ArgsProduct({benchmark::CreateDenseRange(0, AmbienceSounds::kKindCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_AmbienceMixedPerSecond(benchmark::State& state) {
    engine::Application::ResetForTests();
    engine::AudioMixer::Reset();
    engine::AudioMixer::AttachOutput(48000);
    auto* source = engine::GameObject::Create("ambience")->AddComponent<engine::AudioSource>();
    source->setClip(AmbienceSounds::Loop(AmbienceKind::Lake));
    source->setLoop(true);
    source->Play();
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioMixer::Render(48000));
    state.SetLabel("one looped stereo ambience, a second of it");
    engine::AudioMixer::Reset();
}
BENCHMARK(BM_AmbienceMixedPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
