// RandomHorseActivate: thins out scenery props when it starts — each object stays as it is with
// probability `random` and is hidden otherwise, from the game's seeded random.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RandomHorseActivate : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;
    float random = 0.5f;

    // Where the draws in [0, 1] come from; empty: the game's generator. A scene may give the
    // scenery a stream of its own from the game's seed, so dressing it never shifts the play.
    std::function<float()> draw;

    void Start() override;
};
