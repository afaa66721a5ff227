#include <gtest/gtest.h>

#include "engine/render/Texture.h"

using namespace engine;

// An alpha-only texture keeps one byte a pixel and reads back as white with that alpha.
TEST(AlphaOnlyTexture, StoresOneByteAPixelAndReadsAsWhite) {
    const auto t = Texture::AlphaOnly(3, 2, 7);
    EXPECT_TRUE(t->alphaOnly());
    EXPECT_EQ(t->pixels().size(), 6u);
    EXPECT_EQ(t->GetPixel(2, 1), Color32(255, 255, 255, 7));
    const std::uint64_t v = t->version();
    t->SetPixel(1, 1, Color32(10, 20, 30, 200));
    t->SetPixel(3, 0, Color32(0, 0, 0, 99));  // outside: ignored
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->GetPixel(1, 1), Color32(255, 255, 255, 200));
    EXPECT_EQ(t->pixels()[4], 200);  // row 1, column 1
    t->Fill(Color32(0, 0, 0, 50));
    for (const std::uint8_t a : t->pixels()) EXPECT_EQ(a, 50);
    EXPECT_FALSE(Texture(1, 1).alphaOnly());
}
