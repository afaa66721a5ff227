// game::art::WheelArt: the reward wheel's face, painted in code — one coloured wedge per prize
// around the centre, prize i centred i × anglePerItem degrees clockwise from the top (so turning
// the wheel anticlockwise by that angle brings it under the pointer), a gold rim and a hub — and
// the pointer that sits over the top of the wheel.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace game::art {

class WheelArt {
public:
    static constexpr int kFaceSize = 512;

    // The face for these prize amounts (an empty slot, 0, is painted grey); made once per list.
    static std::shared_ptr<engine::Sprite> Face(const std::vector<int>& counts, float anglePerItem);
    // Which wedge a direction falls in: the prize whose centre is nearest, `clockwiseFromTop` in
    // degrees. -1 with no prizes.
    static int WedgeAt(float clockwiseFromTop, int prizes, float anglePerItem);
    // The colour wedge i is painted in.
    static engine::Color WedgeColour(int index, int count);
    // A downward pointer: a rounded triangle with a darker edge.
    static std::shared_ptr<engine::Sprite> Pointer();
};

}  // namespace game::art
