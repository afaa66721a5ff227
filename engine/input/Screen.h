// engine::Screen: the size of the drawing surface in pixels. The platform backend sets it
// (1280 × 720 when headless unless told otherwise); the UI scales its canvases to it.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);
    // Goes up each time the size changes, so the UI can tell when to lay out again.
    static unsigned version() { return version_; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline unsigned version_ = 1;
};

}  // namespace engine
