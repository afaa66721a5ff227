#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/gl/UiAtlas.h"

namespace engine {
namespace {

TEST(UiAtlasTest, PackedBlocksNeverOverlapAndStayInside) {
    // Square, and wider than tall as the atlas is between its doublings.
    for (const auto& [width, height] : {std::pair{80, 80}, std::pair{160, 56}}) {
        UiAtlas::ShelfPacker packer(width, height);
        struct Block {
            int x, y, w, h;
        };
        std::vector<Block> placed;
        // Mixed sizes, so rows of different heights form and a block has to go to a new row.
        const int sizes[][2] = {{10, 20}, {30, 5}, {20, 20}, {15, 15}, {40, 8}, {8, 30}, {25, 25}, {80, 4}};
        for (const auto& s : sizes) {
            const auto spot = packer.Place(s[0], s[1]);
            ASSERT_TRUE(spot.has_value()) << s[0] << "x" << s[1] << " in " << width << "x" << height;
            placed.push_back({spot->x, spot->y, s[0], s[1]});
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Block& a = placed[i];
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.w, width);
            EXPECT_LE(a.y + a.h, height);
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Block& b = placed[j];
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << "block " << i << " overlaps block " << j << " in " << width << "x" << height;
            }
        }
    }
}

TEST(UiAtlasTest, PackerRefusesWhatCannotFitUntilCleared) {
    UiAtlas::ShelfPacker packer(32);
    EXPECT_FALSE(packer.Place(33, 1).has_value());
    EXPECT_FALSE(packer.Place(0, 4).has_value());
    ASSERT_TRUE(packer.Place(32, 20).has_value());
    EXPECT_FALSE(packer.Place(32, 20).has_value());  // the square is full below the first row
    EXPECT_TRUE(packer.Place(32, 12).has_value());
    packer.Clear();
    const auto again = packer.Place(32, 20);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
}

TEST(UiAtlasTest, ShrinkAveragesTheAreaEachPixelCovers) {
    // Halving is the 2 x 2 mean.
    const std::vector<std::uint8_t> four = {0, 100, 200, 40};
    std::vector<std::uint8_t> out;
    UiAtlas::Shrink(four.data(), 2, 2, 1, 1, 1, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], 85);
    // Three columns into two: each output takes one and a half source columns.
    const std::vector<std::uint8_t> row = {0, 90, 180};
    UiAtlas::Shrink(row.data(), 3, 1, 1, 2, 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 30);   // (0 + 0.5 * 90) / 1.5
    EXPECT_EQ(out[1], 150);  // (0.5 * 90 + 180) / 1.5
    // Every channel on its own, and a flat image stays flat.
    std::vector<std::uint8_t> flat(7 * 5 * 4);
    for (std::size_t i = 0; i < flat.size(); i += 4)
        flat[i] = 10, flat[i + 1] = 20, flat[i + 2] = 30, flat[i + 3] = 255;
    UiAtlas::Shrink(flat.data(), 7, 5, 4, 3, 2, out);
    ASSERT_EQ(out.size(), 3u * 2u * 4u);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        EXPECT_EQ(out[i], 10);
        EXPECT_EQ(out[i + 1], 20);
        EXPECT_EQ(out[i + 2], 30);
        EXPECT_EQ(out[i + 3], 255);
    }
}

TEST(UiAtlasTest, BorderRepeatsTheEdgeTexels) {
    // 2 x 2, one channel's worth told apart by the red byte: a b / c d (rows bottom first).
    std::vector<std::uint8_t> img(2 * 2 * 4, 255);
    const std::uint8_t red[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) img[static_cast<std::size_t>(i) * 4] = red[i];
    const auto framed = UiAtlas::Bordered(img.data(), 2, 2);
    ASSERT_EQ(framed.size(), 4u * 4u * 4u);
    auto at = [&](int x, int y) { return framed[(static_cast<std::size_t>(y) * 4 + x) * 4]; };
    const int expect[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x, y), expect[y][x]) << x << "," << y;
}

}  // namespace
}  // namespace engine
