// game::art::ArtKit: the small toolbox every generated model is made with — a seeded hash for
// scatter and colour jitter (art never draws from the game's random generator, so building a
// model cannot shift a seeded game), flat-shaded face painting, lofted tubes, thin fins, a
// per-process mesh cache and the one shared vertex-colour material.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::art {

using engine::Color;
using engine::Matrix4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
namespace Mathf = engine::Mathf;
namespace Quat = engine::Quat;
namespace Vec3 = engine::Vec3;

// Colour of one face from its centre and its outward normal (both in the destination's space).
using FacePaint = std::function<Color(const Vector3& centre, const Vector3& normal)>;

class ArtKit {
public:
    // Integer hash (good avalanche, no state): the same inputs give the same value everywhere.
    static std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
    // Hash mapped to [0, 1).
    static float Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
    static float HashRange(float lo, float hi, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
    // Smooth value noise in [0, 1] over the plane, one lattice cell per unit.
    static float Noise(float x, float y, std::uint32_t seed);
    // Noise summed over `octaves` halving scales, in [0, 1].
    static float Fbm(float x, float y, std::uint32_t seed, int octaves = 3);

    static Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }
    // Brightness times k (alpha kept).
    static Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
    static Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

    // Appends `src` moved by `m` to `dst` flat-shaded: every face gets its own three vertices,
    // its face normal and the colour `paint` gives it. Degenerate faces are dropped.
    static void AddFaceted(Mesh& dst, const Mesh& src, const Matrix4& m, const FacePaint& paint);
    // As AddFaceted with one colour whose brightness wavers a little per face (by `jitter`, from
    // the face position and `seed`), the hand-made look of low-poly art.
    static void AddSolid(Mesh& dst, const Mesh& src, const Matrix4& m, const Color& c, float jitter = 0.05f,
                         std::uint32_t seed = 0);
    // Brightness factor in [1 - jitter, 1 + jitter] for a face at `p`.
    static float Jitter(const Vector3& p, float jitter, std::uint32_t seed);

    // A closed tube through `rings` (each the same number of points, walked the same way round),
    // capped at both ends unless a ring has collapsed to a point there. Comes out wound
    // outwards whichever way the rings turn.
    static Mesh Loft(const std::vector<std::vector<Vector3>>& rings);
    // A thin closed plate of `thickness` whose outline lies in the z-y plane (x of each point is
    // z, y is y), centred on x = 0: fins, tails, blades, planks on edge.
    static Mesh Plate(const std::vector<Vector2>& outlineZY, float thickness);
    // A low-poly boulder: a sphere whose surface is pushed in and out by a hash of the position
    // (so shared seam vertices move together and the rock stays closed).
    static Mesh Rock(float radius, std::uint32_t seed, int segments = 7, int rings = 5);
    // A closed ring (a square-section torus) around the y axis from radius `inner` to `outer`,
    // `height` tall, resting on y = 0.
    static Mesh FlatRing(float inner, float outer, float height, int segments);
    // Flips every face inside out, for meshes built with the other winding.
    static void Flip(Mesh& m);
    // Signed volume of a closed mesh: positive when its faces are wound outwards.
    static float SignedVolume(const Mesh& m);

    // `src` cut into square tiles `tile` metres wide on the x-z plane, each face going to the tile
    // its centre lies in; empty tiles are left out. Scenery that rings the camera is cut so, for
    // the renderer skips every tile out of view, where one mesh would always be drawn whole.
    static std::vector<Mesh> SplitIntoTiles(const Mesh& src, float tile);

    // The mesh for `key`, built by `build` on first use and kept for the rest of the process.
    // Cached meshes are shared: callers must not edit them.
    static std::shared_ptr<Mesh> Cached(const std::string& key, const std::function<Mesh()>& build);
    // As Cached, for a model kept in several pieces.
    static std::vector<std::shared_ptr<Mesh>> CachedPieces(const std::string& key,
                                                           const std::function<std::vector<Mesh>()>& build);
    // Drops every cached mesh and material (tests that want fresh builds).
    static void ClearCache();

    // The shared lit material that shows the painted vertex colours as they are (white tint).
    // Shared by every prop: do not edit it; make your own for a tinted variant.
    static std::shared_ptr<engine::Material> VertexColorMaterial();
    // The shared unlit variant (markers, glowing lamps).
    static std::shared_ptr<engine::Material> UnlitVertexColorMaterial();

    // A child object with a MeshRenderer drawing `mesh` with `material`.
    static engine::GameObject* MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                                          std::shared_ptr<engine::Material> material, engine::GameObject* parent);
};

}  // namespace game::art
