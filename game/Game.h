// The game's entry points for the program: registering its scenes and services with the engine.
#pragma once

#include <string>

namespace game {

struct GameOptions {
    std::string scene;  // empty: the game's first scene
};

// Registers every scene builder; returns the name of the scene to load first.
std::string RegisterScenes(const GameOptions& options);

// The folder of the authored data files: TIGHTLINES_DATA_DIR when set, else the build's data/.
std::string DataDir();

// Loads and checks the authored data files. Call before RegisterScenes; on a bad or missing file
// returns false with one line naming the file, the field and the reason in `error`.
bool LoadData(std::string& error);

}  // namespace game
