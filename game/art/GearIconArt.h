// game::art::GearIconArt: flat pictures of the gear for the shop's item cards — each rod on a
// slant with its grip and reel, each line on its spool, each hook with its eye, bend and barb — in
// the colours of their 3D models, on a transparent ground. Painted once per program.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace game::art {

class GearIconArt {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;

    static std::shared_ptr<engine::Sprite> Rod(int index);   // 0..11
    static std::shared_ptr<engine::Sprite> Line(int index);  // 0..3
    static std::shared_ptr<engine::Sprite> Hook(int index);  // 0..3
};

}  // namespace game::art
