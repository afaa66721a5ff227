#include "game/ui/RandomizeIslands.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void RandomizeIslands::Awake() {
    for (const auto& island : islands) {
        if (!island) continue;
        const float r = engine::Random::value();
        island->gameObject()->SetActive(r <= chance);
        engine::Vector3 e = island->localEulerAngles();
        e.y = engine::Random::Range(0.f, 360.f);
        island->setLocalEulerAngles(e);
    }
}
