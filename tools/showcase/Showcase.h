// The engine's demonstration scenes, a tool of their own: "showcase" shows every kind of
// drawable (sky, lit and water meshes, a line, particles, a 3D label and the UI widgets) and
// presses its button through scripted input; "floor" is empty and pairs with the renderer's
// floor mode as the baseline for frame-time comparisons (the game program has it too).
#pragma once

namespace tools {

void RegisterShowcaseScenes();

}  // namespace tools
