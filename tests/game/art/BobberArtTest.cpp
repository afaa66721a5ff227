/*
 * Checks the sizes and proportions of the bobber meshes and of the water marker by their bounding
 * boxes.
 */
#include <gtest/gtest.h>

#include "game/art/BobberArt.h"
#include "game/art/MarkerArt.h"

using game::art::BobberArt;

TEST(BobberArt, FloatsAreHandSizedAndDistinct) {
    // No mesh has a negative size, so the first bobber cannot match these.
    float lastHeight = -1.f, lastWidth = -1.f;
    for (int i = 0; i < BobberArt::kBobberCount; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector3 s = BobberArt::BuildBobberMesh(i).bounds().size();
        EXPECT_GE(s.y, 0.09f);
        EXPECT_LE(s.y, 0.17f);
        EXPECT_GT(BobberArt::ColliderRadius(i), 0.f);
        // Fails only if both height and width equal those of the bobber just before; one shared
        // measure is allowed.
        EXPECT_FALSE(s.y == lastHeight && s.x == lastWidth);
        lastHeight = s.y, lastWidth = s.x;
    }
    // The quill is slim, the ball round.
    const engine::Vector3 quill = BobberArt::BuildBobberMesh(1).bounds().size();
    const engine::Vector3 ball = BobberArt::BuildBobberMesh(2).bounds().size();
    EXPECT_GT(quill.y / quill.x, 5.f);
    EXPECT_NEAR(ball.y / ball.x, 1.f, 0.2f);
}

TEST(MarkerArt, MarkerIsAFlatRingOnTheWater) {
    const engine::Bounds b = game::art::MarkerArt::BuildMarkerMesh().bounds();
    EXPECT_GT(b.size().x, 1.f);
    EXPECT_LT(b.size().y, 0.1f);
    // Nothing may reach below the marker's own zero height.
    EXPECT_GE(b.min().y, 0.f);
}
