// Installs the per-frame work of the engine's modules (input, particles, UI, tweens, sound) at
// start-up or after Application::ResetForTests(), with what an earlier run left in them
// forgotten. Physics is installed by whoever builds a world that needs it.
#pragma once

namespace engine {
void InstallModules();

// Back to a fresh process between tests: every module's state — scenes, time, hooks and queues
// (Application), input sources, the UI, tweens, the mixer, physics, render settings and network
// time — as at start. Install again what a test needs after it.
void ResetEngineForTests();
}  // namespace engine
