/*
 * Takes two draws per non-null island, one to show or hide it, one for its heading.
 */
#include "game/ui/RandomizeIslands.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void RandomizeIslands::Awake() {
    for (const auto& island : islands) {
        if (!island) continue;
        const float r = draw ? draw() : engine::Random::value();
        island->gameObject()->SetActive(r <= chance);
        engine::Vector3 e = island->localEulerAngles();
        // Drawn for hidden islands too; 0.25 gives 90 degrees.
        e.y = 360.f * (draw ? draw() : engine::Random::value());
        island->setLocalEulerAngles(e);
    }
}
