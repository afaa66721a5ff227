/*
 * Assembles the aiming marker as a single vertex-coloured mesh out of flat rings and extruded
 * arrowheads. The look changes nothing but the ring's colour, which is baked into the vertices, so
 * a change of look means a change of mesh rather than of material. MarkerMesh hands out one cached
 * mesh per look, and BuildMarker puts the plain one into an object.
 */
#include "game/art/MarkerArt.h"

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

Color MarkerArt::RingColor(Look look) {
    switch (look) {
        case Look::FishInReach:
            return ArtKit::Rgb(96, 232, 120);
        case Look::NoFishInReach:
            return ArtKit::Rgb(255, 84, 72);
        default:
            return ArtKit::Rgb(255, 250, 236);
    }
}

Mesh MarkerArt::BuildMarkerMesh(Look look) {
    Mesh m;
    // Raised a little so the waves do not swallow it.
    constexpr float kLift = 0.09f;
    const Color ring = RingColor(look), arrow = ArtKit::Rgb(255, 200, 40), edge = ArtKit::Rgb(20, 32, 56);
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.5f, 0.62f, 0.03f, 24), MeshBuilder::TRS({0.f, kLift, 0.f}), ring, 0.f, 1u);
    // A dark edge on both sides of the ring, a hair lower: white on snow would vanish.
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.44f, 0.5f, 0.03f, 24), MeshBuilder::TRS({0.f, kLift - 0.005f, 0.f}), edge,
                     0.f, 4u);
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.62f, 0.68f, 0.03f, 24), MeshBuilder::TRS({0.f, kLift - 0.005f, 0.f}), edge,
                     0.f, 5u);
    ArtKit::AddSolid(m, ArtKit::FlatRing(0.0f, 0.08f, 0.03f, 10), MeshBuilder::TRS({0.f, kLift, 0.f}), arrow, 0.f, 2u);
    // The tip is at y = -0.16; the quarter turn about x below lays the plate flat and carries that
    // tip to z = -0.16. Placed at z = 0.82 it ends at 0.66, over the dark edge that runs out to
    // 0.68, so the extra 0.015 of height keeps the arrow on top.
    const std::vector<Vector2> head{{-0.12f, 0.f}, {0.12f, 0.f}, {0.f, -0.16f}};
    for (int k = 0; k < 4; ++k) {
        // Each arrowhead sits just outside the ring, tip pointing at the centre.
        const engine::Quaternion turn = Quat::AngleAxis(90.f * static_cast<float>(k), Vec3::up);
        Mesh plate = MeshBuilder::Extrude(head, 0.03f);
        MeshBuilder::Transform(plate, MeshBuilder::TRS(Vec3::zero, Quat::AngleAxis(90.f, Vec3::right)));
        ArtKit::AddSolid(m, plate, MeshBuilder::TRS(turn * Vector3{0.f, kLift + 0.015f, 0.82f}, turn), arrow, 0.f, 3u);
    }
    m.name = "Marker";
    m.MarkChanged();
    return m;
}

std::shared_ptr<Mesh> MarkerArt::MarkerMesh(Look look) {
    // Looks must not share a key, or one would be given the mesh coloured for another.
    const char* key = look == Look::FishInReach     ? "marker/in-reach"
                      : look == Look::NoFishInReach ? "marker/out-of-reach"
                                                    : "marker";
    return ArtKit::Cached(key, [look] { return BuildMarkerMesh(look); });
}

engine::GameObject* MarkerArt::BuildMarker(engine::GameObject* parent) {
    return ArtKit::MeshObject("Marker", MarkerMesh(), ArtKit::UnlitVertexColorMaterial(), parent);
}

}  // namespace game::art
