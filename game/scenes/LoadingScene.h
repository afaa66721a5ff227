// LoadingScene: the builder of the scene "loading" — a calm full-screen card with the game's name,
// a "Loading..." line and the progress bar that the Loading component fills while the target
// scene builds in the background.
#pragma once

#include "engine/core/Scene.h"

class LoadingScene {
public:
    static constexpr const char* kName = "loading";

    // Registers the builder under kName.
    static void Register();
    static void Build(engine::Scene& scene);
};
