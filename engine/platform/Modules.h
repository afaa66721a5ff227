// Installs the per-frame work of the engine's modules (input, particles, UI, tweens, sound) at
// start-up or after Application::ResetForTests(), with what an earlier run left in them
// forgotten. Physics is installed by whoever builds a world that needs it.
#pragma once

namespace engine {
void InstallModules();
}  // namespace engine
