#include <gtest/gtest.h>

#include <cmath>

#include "game/art/AnglerArt.h"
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
        const int land = LandscapeArt::BuildShoreMesh(l).triangleCount() + LandscapeArt::BuildPropsMesh(l).triangleCount() +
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
            for (float r : {0.f, 20.f, 45.f}) EXPECT_LT(LandscapeArt::GroundHeight(l, std::sin(a) * r, std::cos(a) * r), 0.f);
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
