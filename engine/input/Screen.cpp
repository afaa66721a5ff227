/*
 * Clamps the surface to at least 1 × 1 and counts only real size changes.
 */
#include "engine/input/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

}  // namespace engine
