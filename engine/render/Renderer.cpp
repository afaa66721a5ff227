#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void Renderer::Install() {
    Application::AddHook(Phase::Tweens, [] { ParticleSystem::SimulateAll(); });
    overlayColor_ = Color::clear();
    vignette_ = 0.f;
}

void Renderer::SetOverlay(const Color& color, float vignette) {
    overlayColor_ = color;
    vignette_ = Mathf::Clamp01(vignette);
}

}  // namespace engine
