/*
 * Holds the drawing switches as static state and hooks particle simulation into the Tweens phase.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Resets the overlay and turns the passes back on, but leaves the frame-stats switch as it was.
void Renderer::Install() {
    Application::AddHook(Phase::Tweens, [] { ParticleSystem::SimulateAll(); });
    overlayColor_ = Color::clear();
    vignette_ = 0.f;
    passesOff_ = 0;
}

const char* Renderer::PassName(RenderPass p) {
    static constexpr const char* names[kRenderPassCount] = {"sky",   "landscape", "water", "props",  "particles",
                                                            "lines", "labels",    "UI",    "overlay"};
    const auto i = static_cast<std::size_t>(p);
    // A negative value turns huge when cast to size_t, so this one test covers both ends.
    return i < kRenderPassCount ? names[i] : "?";
}

void Renderer::SetPassEnabled(RenderPass p, bool on) {
    const unsigned bit = 1u << static_cast<unsigned>(p);
    // A set bit means off, so a zero mask draws everything. Water is 2, so its bit is 4.
    passesOff_ = on ? passesOff_ & ~bit : passesOff_ | bit;
}

void Renderer::SetOverlay(const Color& color, float vignette) {
    overlayColor_ = color;
    vignette_ = Mathf::Clamp01(vignette);
}

}  // namespace engine
