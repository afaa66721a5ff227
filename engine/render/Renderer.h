// engine::Renderer: the drawing module's switchboard, free of any graphics API. Install() hooks
// the particle simulation into the frame; the windowed backend reads the overlay and the debug
// line from here. Headless runs install it too, so effects behave the same with no window.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {

// The parts of a frame, each of which can be switched off to see what it costs.
enum class RenderPass { Sky, Landscape, Water, Props, Particles, Lines, Labels, UI, Overlay };
inline constexpr int kRenderPassCount = 9;

class Renderer {
public:
    // Particle simulation after tweens, in scaled time. Call again after ResetForTests.
    static void Install();

    // A full-screen colour wash plus a dark vignette (0: none, 1: strong) drawn over the 3D
    // world and under the UI, for slow-motion moments. Stays until changed or cleared.
    static void SetOverlay(const Color& color, float vignette);
    static void ClearOverlay() { SetOverlay(Color::clear(), 0.f); }
    static Color overlayColor() { return overlayColor_; }
    static float overlayVignette() { return vignette_; }

    // The frame-time line of development builds (F3 toggles).
    static bool showFrameStats() { return showStats_; }
    static void setShowFrameStats(bool on) { showStats_ = on; }

    // Meshes on the layer of this name draw as the landscape; every other mesh but the water and
    // the sky draws as props.
    static constexpr const char* kLandscapeLayer = "Landscape";
    // "sky", "landscape", ... as the frame-share report prints them.
    static const char* PassName(RenderPass p);
    // Every pass is on unless switched off here (the frame-share measurement does, in turn).
    static void SetPassEnabled(RenderPass p, bool on);
    static bool passEnabled(RenderPass p) { return (passesOff_ & (1u << static_cast<unsigned>(p))) == 0; }

    // Whether what is hidden is left out: the lake bed under the ice, the sun's glint on water that
    // cannot reflect the sun, and the world and lower interface layers under the interface's opaque
    // parts. On unless switched off, to compare pictures with and without the cuts; art built while
    // it is off keeps what it hides.
    static bool cutsHidden() { return cutsHidden_; }
    static void setCutsHidden(bool on) { cutsHidden_ = on; }

private:
    static inline unsigned passesOff_ = 0;
    static inline Color overlayColor_ = Color::clear();
    static inline float vignette_ = 0.f;
    static inline bool showStats_ = true;
    static inline bool cutsHidden_ = true;
};

}  // namespace engine
