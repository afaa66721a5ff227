// game::art::BobberArt: the three floats of the shop — 0 the classic red-and-white float, 1 a slim
// quill, 2 a round ball — each 10 to 17 cm tall.
//
// Model space: upright along +y, the origin at the float's waterline (where it is widest), the
// line tied on at the bottom eyelet.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace game::art {

class BobberArt {
public:
    static constexpr int kBobberCount = 3;

    // A sphere collider of this radius, centred on the origin, fits float `index` (0..2).
    static float ColliderRadius(int index);
    // The float's mesh (cached, shared: do not edit); the index is clamped to 0..2.
    static std::shared_ptr<engine::Mesh> BobberMesh(int index);
    static engine::Mesh BuildBobberMesh(int index);
    // An object "Bobber <index>" drawing the float; the caller adds its body and collider.
    static engine::GameObject* BuildBobber(int index, engine::GameObject* parent = nullptr);
};

}  // namespace game::art
