#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/art/AnglerArt.h"
#include "game/art/ArtKit.h"
#include "game/art/BoatArt.h"
#include "game/art/BobberArt.h"
#include "game/art/FishArt.h"
#include "game/art/LandscapeArt.h"
#include "game/art/MarkerArt.h"
#include "game/art/RodArt.h"
#include "game/art/WaterArt.h"

using namespace game::art;

// The software renderer keeps a frame smooth at about 60k triangles; a landscape may take 25k.
TEST(LandscapeArt, EachLocationFitsTheTriangleBudget) {
    int others = BoatArt::BuildBoatMesh().triangleCount() + RodArt::BuildRodMesh(11).triangleCount() +
                 BobberArt::BuildBobberMesh(0).triangleCount() + MarkerArt::BuildMarkerMesh().triangleCount() +
                 AnglerArt::BuildArmsMesh().triangleCount() + WaterArt::BuildWaterMesh(false).triangleCount();
    int biggestFish = 0;
    for (int id = 0; id < FishArt::kSpeciesCount; ++id)
        biggestFish = std::max(biggestFish, FishArt::BuildFishMesh(id).triangleCount());
    others += biggestFish;
    for (int l = 0; l < LandscapeArt::kLocationCount; ++l) {
        SCOPED_TRACE(LandscapeArt::Name(l));
        const int land = LandscapeArt::BuildShoreMesh(l).triangleCount() +
                         LandscapeArt::BuildPropsMesh(l).triangleCount() +
                         LandscapeArt::BuildCloudsMesh(l).triangleCount();
        EXPECT_GT(land, 2000);
        EXPECT_LE(land, 25000);
        EXPECT_LE(land + others, 60000);
    }
}

TEST(LandscapeArt, OpenWaterSurroundsTheBoatAndLandRisesBeyond) {
    for (int l = 0; l < LandscapeArt::kLocationCount; ++l) {
        SCOPED_TRACE(LandscapeArt::Name(l));
        for (int k = 0; k < 72; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 72.f;
            // Everywhere the aiming ray can reach (35 m) and a little more is water.
            for (float r : {0.f, 20.f, 45.f})
                EXPECT_LT(LandscapeArt::GroundHeight(l, std::sin(a) * r, std::cos(a) * r), 0.f);
        }
        if (l == 3) continue;  // the sea has islands, not shores
        for (int k = 0; k < 12; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 12.f;
            EXPECT_GT(LandscapeArt::GroundHeight(l, std::sin(a) * 110.f, std::cos(a) * 110.f), 1.f);
        }
    }
    // The sea's lighthouse island stands out of the water ahead.
    bool land = false;
    for (float x = 20.f; x < 60.f; x += 2.f)
        for (float z = 70.f; z < 110.f; z += 2.f) land = land || LandscapeArt::GroundHeight(3, x, z) > 2.f;
    EXPECT_TRUE(land);
}

// The scenery is drawn in tiles so the renderer can skip what is out of view: every face lands in
// exactly one tile, and a tile's faces sit within one square of the tile's width.
TEST(LandscapeArt, TilesHoldEveryFaceOnceEachWithinOneSquare) {
    for (int l = 0; l < LandscapeArt::kLocationCount; ++l) {
        SCOPED_TRACE(LandscapeArt::Name(l));
        const engine::Mesh whole = LandscapeArt::BuildPropsMesh(l);
        const std::vector<engine::Mesh> tiles = ArtKit::SplitIntoTiles(whole, 64.f);
        EXPECT_GT(tiles.size(), 4u);
        int faces = 0, vertices = 0;
        for (const engine::Mesh& t : tiles) {
            ASSERT_FALSE(t.triangles.empty());
            ASSERT_EQ(t.colors.size(), t.vertices.size());
            faces += t.triangleCount();
            vertices += t.vertexCount();
            float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
            for (std::size_t i = 0; i + 2 < t.triangles.size(); i += 3) {
                const engine::Vector3 c =
                    (t.vertices[t.triangles[i]] + t.vertices[t.triangles[i + 1]] + t.vertices[t.triangles[i + 2]]) /
                    3.f;
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), z0 = std::min(z0, c.z), z1 = std::max(z1, c.z);
            }
            EXPECT_LT(x1 - x0, 64.f);
            EXPECT_LT(z1 - z0, 64.f);
        }
        EXPECT_EQ(faces, whole.triangleCount());
        EXPECT_EQ(vertices, whole.vertexCount());  // faceted: nothing shared, nothing lost
    }
    // The built landscape draws its parts through the tiles.
    engine::ResetEngineForTests();
    engine::GameObject* land = LandscapeArt::BuildLandscape(0);
    EXPECT_EQ(land->transform()->Find("Props")->childCount(),
              static_cast<int>(LandscapeArt::Tiles(LandscapeArt::Part::Props, 0).size()));
    engine::Object::Destroy(land);
}
