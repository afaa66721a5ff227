// The engine's own demonstration scenes, independent of the game: "showcase" shows every kind of
// drawable (sky, lit and water meshes, a line, particles, a 3D label and the UI widgets) and
// presses its button through scripted input; "floor" is empty and pairs with the renderer's
// floor mode as the baseline for frame-time comparisons.
#pragma once

namespace engine {

void RegisterShowcaseScenes();

}  // namespace engine
