// engine::Renderer: the drawing module's switchboard, free of any graphics API. Install() hooks
// the particle simulation into the frame; the windowed backend reads the overlay and the debug
// line from here. Headless runs install it too, so effects behave the same with no window.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {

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

private:
    static inline Color overlayColor_ = Color::clear();
    static inline float vignette_ = 0.f;
    static inline bool showStats_ = true;
};

}  // namespace engine
