// game::art::PlinthArt: the gear shop's showroom plinth: a round stepped pedestal with a gold
// trim, its turning top a separate mesh so the top can turn with the gear on show.
//
// Model space: standing on y = 0, the top face at y = kHeight, about 1.3 m across.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game::art {

class PlinthArt {
public:
    static constexpr float kHeight = 0.62f;

    static std::shared_ptr<engine::Mesh> BaseMesh();
    static std::shared_ptr<engine::Mesh> TopMesh();  // from y = kHeight - 0.08 up to kHeight
    static engine::Mesh BuildBaseMesh();
    static engine::Mesh BuildTopMesh();
};

}  // namespace game::art
