// RandomizeIslands: scatters scenery when its object is created — each island stays shown with
// probability `chance` and turns to a random heading, from the game's seeded random.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RandomizeIslands : public engine::Component {
public:
    float chance = 0.5f;
    std::vector<engine::Ref<engine::Transform>> islands;

    // Where the draws in [0, 1] come from; empty: the game's generator. A scene may give the
    // scenery a stream of its own from the game's seed, so dressing it never shifts the play.
    std::function<float()> draw;

    void Awake() override;
};
