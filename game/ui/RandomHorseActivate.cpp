/*
 * Hides each object whose draw exceeds `random`; a null entry uses up no draw.
 */
#include "game/ui/RandomHorseActivate.h"

#include "engine/core/Random.h"

void RandomHorseActivate::Start() {
    for (const auto& go : Objects) {
        if (!go) continue;
        if ((draw ? draw() : engine::Random::value()) > random) go->SetActive(false);
    }
}
