/*
 * Checks the fish meshes for sound geometry, recognisable proportions and sharing. In these models
 * length runs along z, height along y and width along x, and every measurement is taken from the
 * bounding box. BuildFishMesh makes a new mesh, while FishMesh hands out a shared one.
 */
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "game/art/ArtKit.h"
#include "game/art/FishArt.h"

using game::art::ArtKit;
using game::art::FishArt;

TEST(FishArt, EverySpeciesIsAClosedOutwardModelOfItsLength) {
    for (int id = 0; id < FishArt::kSpeciesCount; ++id) {
        SCOPED_TRACE(FishArt::Key(id));
        const engine::Mesh m = FishArt::BuildFishMesh(id);
        int bad = 0;
        EXPECT_TRUE(art_test::IsClosed(m, &bad)) << bad << " open edges";
        EXPECT_GT(ArtKit::SignedVolume(m), 0.f) << "faces wound inwards";
        const engine::Bounds& b = m.bounds();
        // The allowance grows with the fish: 6 percent is 0.06 for a length of 1.
        EXPECT_NEAR(b.size().z, FishArt::Length(id), 0.06f * FishArt::Length(id));
        // With the greatest z at 0, the body stretches back along negative z.
        EXPECT_NEAR(b.max().z, 0.f, 0.02f) << "the snout sits at the origin";
        EXPECT_GE(FishArt::Length(id), 0.3f);
        EXPECT_LE(FishArt::Length(id), 1.5f);
        EXPECT_EQ(m.colors.size(), m.vertices.size());
    }
}

// Measured on the body alone would be kinder; the whole model (fins included) must still read
// as its kind from the side and from above.
TEST(FishArt, TellingSpeciesHaveTheirShape) {
    struct Case {
        int id;
        const char* kind;
        float minLengthOverHeight, maxLengthOverHeight;
        float minWidthOverHeight;
    };
    // A limit of 0 or 100 leaves that side open in practice, so only the proportion that marks the
    // species is tested.
    const Case cases[] = {
        {3, "pike is long", 4.5f, 9.f, 0.f},           {2, "bream is tall", 0.f, 2.6f, 0.f},
        {4, "eel is thin", 10.f, 100.f, 0.f},          {19, "halibut is flat", 5.f, 100.f, 3.f},
        {13, "footballfish is round", 0.f, 1.6f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const engine::Vector3 s = FishArt::BuildFishMesh(c.id).bounds().size();
        EXPECT_GE(s.z / s.y, c.minLengthOverHeight);
        EXPECT_LE(s.z / s.y, c.maxLengthOverHeight);
        EXPECT_GE(s.x / s.y, c.minWidthOverHeight);
    }
    // Bigger species come out bigger: a halibut dwarfs a ruffe.
    EXPECT_GT(FishArt::Length(19), 4.f * FishArt::Length(0));
}

TEST(FishArt, UnknownIdsGiveNothingAndModelsAreSharedOnce) {
    EXPECT_EQ(FishArt::FishMesh(-1), nullptr);
    EXPECT_EQ(FishArt::FishMesh(20), nullptr);
    // Building an unknown id gives an empty mesh, whereas asking for the shared one gives null.
    EXPECT_EQ(FishArt::BuildFishMesh(20).triangleCount(), 0);
    EXPECT_EQ(FishArt::FishMesh(7).get(), FishArt::FishMesh(7).get());
}
