// game::art::HookArt: the four hooks of the gear shop: a bent nail, a fly hook dressed with
// feathers, a grappling hook of four prongs and a gold treble. Every hook has its eye at the top,
// the shank running down to the bend, and a point; the real hooks carry a barb behind the point.
//
// Model space: the eye at the top, the bend at the bottom on y = 0, the hook in the x-y plane,
// about 0.3 m tall.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace game::art {

class HookArt {
public:
    static constexpr int kHookCount = 4;

    static std::shared_ptr<engine::Mesh> HookMesh(int index);
    static engine::Mesh BuildHookMesh(int index);
    static engine::GameObject* BuildHook(int index, engine::GameObject* parent = nullptr);

    // A round tube following `path`, its radius going from `radius` at the start to `endRadius`
    // at the end (0: a sharp point): the wire the hooks and their eyes are bent from.
    static engine::Mesh Wire(const std::vector<engine::Vector3>& path, float radius, float endRadius, int sides = 7);
};

}  // namespace game::art
