// The game's entry points for the program: registering its scenes and services with the engine.
#pragma once

#include <string>

namespace game {

struct GameOptions {
    std::string scene;  // empty: the game's first scene
};

// Registers every scene builder; returns the name of the scene to load first.
std::string RegisterScenes(const GameOptions& options);

}  // namespace game
