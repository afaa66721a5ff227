// RandomizeIslands: scatters scenery when its object is created — each island stays shown with
// probability `chance` and turns to a random heading, from the game's seeded random.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RandomizeIslands : public engine::Component {
public:
    float chance = 0.5f;
    std::vector<engine::Ref<engine::Transform>> islands;

    void Awake() override;
};
