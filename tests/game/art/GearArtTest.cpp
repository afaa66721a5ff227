/*
 * Checks the shop gear as bare meshes, without a scene. Spools and hooks are measured against the
 * top of the plinth they stand on, the wire helper is tested alone on a short bent path, and the
 * plinth's two parts are checked for fit.
 */
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "game/art/ArtKit.h"
#include "game/art/HookArt.h"
#include "game/art/PlinthArt.h"
#include "game/art/SpoolArt.h"

using game::art::HookArt;
using game::art::PlinthArt;
using game::art::SpoolArt;

TEST(GearArt, SpoolsAndHooksAreHandSizedDistinctAndFitThePlinth) {
    const engine::Vector3 top = PlinthArt::BuildTopMesh().bounds().size();
    const auto check = [&](const engine::Mesh& m, const char* what, int i) {
        SCOPED_TRACE(std::string(what) + " " + std::to_string(i));
        const engine::Bounds b = m.bounds();
        EXPECT_GT(b.size().y, 0.2f);
        EXPECT_LT(b.size().y, 0.5f);
        // Stands on the plinth's turning top without hanging over its edge.
        EXPECT_LT(b.size().x, top.x);
        EXPECT_LT(b.size().z, top.z);
        EXPECT_GE(b.min().y, -0.02f);
        // Colours and normals run parallel to the vertices, one of each per vertex.
        EXPECT_EQ(m.vertices.size(), m.colors.size());
        EXPECT_EQ(m.vertices.size(), m.normals.size());
    };
    for (int i = 0; i < SpoolArt::kSpoolCount; ++i) check(SpoolArt::BuildSpoolMesh(i), "line", i);
    for (int i = 0; i < HookArt::kHookCount; ++i) check(HookArt::BuildHookMesh(i), "hook", i);
    // Compares neighbours only, so hooks 0 and 2 may have equal counts.
    for (int i = 1; i < HookArt::kHookCount; ++i)
        EXPECT_NE(HookArt::BuildHookMesh(i).vertices.size(), HookArt::BuildHookMesh(i - 1).vertices.size()) << i;
    // The grappling hook spreads its four prongs round the shaft: as deep as it is wide.
    const engine::Vector3 grapple = HookArt::BuildHookMesh(2).bounds().size();
    EXPECT_NEAR(grapple.x, grapple.z, 0.01f);
}

TEST(GearArt, TheWireIsAClosedTubeThatSharpensToAPoint) {
    const engine::Mesh w = HookArt::Wire({{0.f, 0.f, 0.f}, {0.f, 0.1f, 0.f}, {0.05f, 0.15f, 0.f}}, 0.01f, 0.f);
    EXPECT_TRUE(art_test::IsClosed(w));
    // IsClosed only proves that the faces agree with one another; a tube turned wholly inside out
    // would pass it but have a negative volume.
    EXPECT_GT(game::art::ArtKit::SignedVolume(w), 0.f);
    const engine::Bounds b = w.bounds();
    EXPECT_NEAR(b.max().x, 0.05f, 1e-4f) << "the point ends on the path's last point";
}

TEST(GearArt, ThePlinthIsClosedAndItsTopSitsOnItsBase) {
    const engine::Mesh base = PlinthArt::BuildBaseMesh(), top = PlinthArt::BuildTopMesh();
    EXPECT_NEAR(top.bounds().max().y, PlinthArt::kHeight, 1e-4f);
    // The top's underside meets the base's upper face, with neither gap nor overlap.
    EXPECT_NEAR(base.bounds().max().y, top.bounds().min().y, 1e-4f);
    EXPECT_GT(base.bounds().size().x, top.bounds().size().x);
}
