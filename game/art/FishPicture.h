// game::art::FishPicture: a side view of a species' own model drawn into a small picture for the
// UI (the catch card): the mesh seen from its left flank, snout to the right, lit from above and
// the front, on a clear background. Pictures are cached per species and size (do not edit them).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game::art {

class FishPicture {
public:
    // The picture of species `id`, `width` × `height` pixels with the fish fitted inside a small
    // margin, its proportions kept; nullptr for an id outside 0..19.
    static std::shared_ptr<engine::Texture> Picture(int id, int width, int height);
    static std::shared_ptr<engine::Sprite> PictureSprite(int id, int width, int height);
};

}  // namespace game::art
