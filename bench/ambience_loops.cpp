// What making each ambience loop costs: the wall time of one loop's synthesis and the CPU time all
// its threads spent, with its layers made one after the other (as the game makes it, on a thread of
// its own beside the frames: the menu's from the start-up's helper while the window opens, a
// place's as its game scene is built) and on a few threads at once (a loop asked for before it
// could be prepared); what keeping it as 16-bit values adds; and the mixer's cost of playing one
// loop, per second of sound at 48 kHz, as kept and as floats.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
    state.counters["MB made"] = static_cast<double>(AmbienceSounds::kLoopSeconds) * AmbienceSounds::kRate * 2 * 4 / 1e6;
}
BENCHMARK(BM_AmbienceLoopMade)
    ->ArgsProduct({benchmark::CreateDenseRange(0, AmbienceSounds::kKindCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_AmbienceMixedPerSecond(benchmark::State& state) {
    const bool sixteen = state.range(0) != 0;
    engine::Application::ResetForTests();
    engine::AudioMixer::Reset();
    engine::AudioMixer::AttachOutput(48000);
    auto* source = engine::GameObject::Create("ambience")->AddComponent<engine::AudioSource>();
    const auto kept = AmbienceSounds::Loop(AmbienceKind::Lake);
    source->setClip(sixteen ? kept
                            : engine::AudioClip::Create("lake, floats", kept->values(), 2, AmbienceSounds::kRate));
    source->setLoop(true);
    source->Play();
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioMixer::Render(48000));
    state.SetLabel(sixteen ? "one looped stereo ambience as kept (16-bit), a second of it"
                           : "the same loop held as floats, a second of it");
    engine::AudioMixer::Reset();
}
BENCHMARK(BM_AmbienceMixedPerSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeping a made loop as 16-bit values: what Loop adds to the synthesis when a loop let go is made again.
void BM_AmbienceLoopKept(benchmark::State& state) {
    const std::vector<float> made = AmbienceSounds::BuildSamples(AmbienceKind::Lake, false);
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioClip::Create16("lake", made, 2, AmbienceSounds::kRate));
    state.counters["MB"] = static_cast<double>(made.size()) * 2 / 1e6;
}
BENCHMARK(BM_AmbienceLoopKept)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
