/*
 * Builds every listed model twice and compares the vertex data, while watching that the shared
 * random generator is not used. The builders are first gathered in one list with a name for each,
 * then run between two readings of the generator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "engine/core/Random.h"
#include "game/art/AnglerArt.h"
#include "game/art/BoatArt.h"
#include "game/art/BobberArt.h"
#include "game/art/FishArt.h"
#include "game/art/LandscapeArt.h"
#include "game/art/MarkerArt.h"
#include "game/art/RodArt.h"
#include "game/art/WaterArt.h"

using namespace game::art;

// Art is built from its own hash, never the game's generator: building it twice gives the same
// vertices, and building it leaves the game's random sequence where it was.
TEST(ArtDeterminism, EveryModelBuildsTheSameTwiceWithoutTouchingTheGamesRandom) {
    // Only functions are stored, so no model is built until the generator has been seeded below.
    // The index is captured by value because the loop variable is gone by then.
    std::vector<std::pair<std::string, std::function<engine::Mesh()>>> builds;
    for (int i = 0; i < FishArt::kSpeciesCount; ++i)
        builds.push_back({FishArt::Key(i), [i] { return FishArt::BuildFishMesh(i); }});
    for (int i = 0; i < RodArt::kRodCount; ++i)
        builds.push_back({"rod " + std::to_string(i), [i] { return RodArt::BuildRodMesh(i); }});
    for (int i = 0; i < BobberArt::kBobberCount; ++i)
        builds.push_back({"bobber " + std::to_string(i), [i] { return BobberArt::BuildBobberMesh(i); }});
    for (int l = 0; l < LandscapeArt::kLocationCount; ++l) {
        builds.push_back(
            {std::string("shore ") + LandscapeArt::Name(l), [l] { return LandscapeArt::BuildShoreMesh(l); }});
        builds.push_back(
            {std::string("props ") + LandscapeArt::Name(l), [l] { return LandscapeArt::BuildPropsMesh(l); }});
    }
    builds.push_back({"boat", [] { return BoatArt::BuildBoatMesh(); }});
    builds.push_back({"marker", [] { return MarkerArt::BuildMarkerMesh(); }});
    builds.push_back({"arms", [] { return AnglerArt::BuildArmsMesh(); }});
    builds.push_back({"ice", [] { return WaterArt::BuildWaterMesh(true); }});

    engine::Random::InitState(1234);
    const float before = engine::Random::value();
    // Seeding again rewinds the sequence, so the next draw should repeat the value just read. A
    // single draw by any builder would shift it.
    engine::Random::InitState(1234);
    for (const auto& [name, build] : builds) {
        SCOPED_TRACE(name);
        const engine::Mesh a = build(), b = build();
        // Two empty meshes would also compare equal, so each model must have triangles.
        EXPECT_GT(a.triangleCount(), 0);
        EXPECT_TRUE(art_test::SameVertexData(a, b));
    }
    // Compared exactly, as the same seed and position give the same number.
    EXPECT_EQ(engine::Random::value(), before);
}
