// game::art::PropArt: the scenery pieces the landscapes are dressed with — trees, reeds, rocks,
// a pier, a log cabin, a lighthouse, ice floes, a buoy and clouds. Each one is painted and
// appended to a mesh at a given pose, so a whole landscape's props draw as one mesh. Sizes are
// in metres with the piece standing on y = 0 of its pose.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace game::art {

class PropArt {
public:
    // A conifer `height` tall; with `snow` its tiers carry snow on top. `distant`: fewer faces, for
    // trees only ever seen from across the water, where they are a few pixels wide and fogged.
    static void AddPine(engine::Mesh& dst, const engine::Matrix4& at, float height, bool snow, std::uint32_t seed,
                        bool distant = false);
    // A broadleaf tree with a lumpy round crown (`distant` as for AddPine).
    static void AddBroadleaf(engine::Mesh& dst, const engine::Matrix4& at, float height, std::uint32_t seed,
                             bool distant = false);
    // A clump of reeds and cattails about two metres tall, rooted under water.
    static void AddReeds(engine::Mesh& dst, const engine::Matrix4& at, std::uint32_t seed);
    // A floating lily pad with an occasional flower.
    static void AddLilyPad(engine::Mesh& dst, const engine::Matrix4& at, std::uint32_t seed);
    // A boulder of about `radius`, half sunk.
    static void AddRock(engine::Mesh& dst, const engine::Matrix4& at, float radius, const engine::Color& color,
                        std::uint32_t seed);
    // A wooden pier `length` long along +z of its pose (the land end at z = 0), deck 0.7 m up.
    static void AddPier(engine::Mesh& dst, const engine::Matrix4& at, float length);
    // A log cabin facing +z of its pose, with a stone chimney and lit windows.
    static void AddCabin(engine::Mesh& dst, const engine::Matrix4& at);
    // A red and white lighthouse with a keeper's hut.
    static void AddLighthouse(engine::Mesh& dst, const engine::Matrix4& at);
    // A flat slab of ice lying on the water.
    static void AddIceFloe(engine::Mesh& dst, const engine::Matrix4& at, float size, std::uint32_t seed);
    // A red and white channel buoy.
    static void AddBuoy(engine::Mesh& dst, const engine::Matrix4& at);
    // A puffy low-poly cloud `size` across, tinted `color`.
    static void AddCloud(engine::Mesh& dst, const engine::Matrix4& at, float size, const engine::Color& color,
                         std::uint32_t seed);
};

}  // namespace game::art
