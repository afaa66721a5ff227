/*
 * Checks the fishing rods in two ways. Built as game objects, they must carry a line anchor at the
 * tip and grow longer with their index; built as bare meshes, they must differ in triangle count
 * or colour.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/RodArt.h"

using game::art::RodArt;

TEST(RodArt, EveryRodCarriesItsLineAnchorAtTheTip) {
    engine::ResetEngineForTests();
    // Carries the previous rod's tip through the loop; starting at zero makes rod 0 reach forward
    // too.
    float lastTip = 0.f;
    for (int i = 0; i < RodArt::kRodCount; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* rod = RodArt::BuildRod(i);
        engine::Transform* anchor = rod->transform()->Find("LineAnchor");
        ASSERT_NE(anchor, nullptr);
        auto* r = rod->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r && r->mesh);
        // The anchor is where the rod reaches farthest from the hand.
        float far = 0.f;
        // Vertices are relative to the rod's origin, so their length is the distance from the
        // hand.
        for (const auto& v : r->mesh->vertices) far = std::max(far, glm::length(v));
        const engine::Vector3 a = anchor->localPosition();
        EXPECT_NEAR(glm::length(a), far, 0.01f);
        EXPECT_NEAR(a.z, r->mesh->bounds().max().z, 0.005f);
        EXPECT_GT(a.z, lastTip) << "each rod is longer than the one before";
        lastTip = a.z;
    }
}

TEST(RodArt, RodsLookDifferentFromOneAnother) {
    std::set<std::tuple<int, float, float, float>> looks;
    for (int i = 0; i < RodArt::kRodCount; ++i) {
        const engine::Mesh m = RodArt::BuildRodMesh(i);
        // Blank colour (the colour at the middle of the rod) plus the shape's size.
        const engine::Color& mid = m.colors[m.colors.size() / 2];
        looks.insert({m.triangleCount(), mid.r, mid.g, mid.b});
    }
    // A set drops duplicates, so two rods with the same count and colour leave it one short.
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(RodArt::kRodCount));
    EXPECT_GT(RodArt::BuildRodMesh(11).triangleCount(), RodArt::BuildRodMesh(0).triangleCount())
        << "the best rod carries more guides and fittings";
}
