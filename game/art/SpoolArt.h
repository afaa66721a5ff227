// game::art::SpoolArt: the four fishing lines of the gear shop, each a spool wound with its line
// (rubber, sea mono, braid, kevlar cord), a loose end hanging from it.
//
// Model space: the spool stands on y = 0 with its axis along y, about 0.3 m across.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class SpoolArt {
public:
    static constexpr int kSpoolCount = 4;

    // Line `index` (clamped to 0..3) on its spool; cached and shared: do not edit.
    static std::shared_ptr<engine::Mesh> SpoolMesh(int index);
    static engine::Mesh BuildSpoolMesh(int index);
    // An object "Line <index>" drawing it, under `parent` when given.
    static engine::GameObject* BuildSpool(int index, engine::GameObject* parent = nullptr);
};

}  // namespace game::art
