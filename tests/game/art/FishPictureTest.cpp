#include <gtest/gtest.h>

#include "game/art/FishArt.h"
#include "game/art/FishPicture.h"

namespace {

using game::art::FishPicture;

// Every species is drawn to fill its picture, side on: opaque where the fish is, clear around it,
// not standing on end (the flatfish seen from above), and not all one colour.
TEST(FishPicture, EverySpeciesFillsItsPictureSideOn) {
    constexpr int kW = 300, kH = 140;
    for (int id = 0; id < game::art::FishArt::kSpeciesCount; ++id) {
        SCOPED_TRACE(game::art::FishArt::Key(id));
        const auto tex = FishPicture::Picture(id, kW, kH);
        ASSERT_NE(tex, nullptr);
        ASSERT_EQ(tex->width(), kW);
        int opaque = 0, minX = kW, maxX = -1, minY = kH, maxY = -1;
        int lightest = 0, darkest = 255 * 3;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto c = tex->GetPixel(x, y);
                if (c.a < 128) continue;
                ++opaque;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
                const int sum = c.r + c.g + c.b;
                lightest = std::max(lightest, sum), darkest = std::min(darkest, sum);
            }
        EXPECT_GT(opaque, kW * kH / 25);
        // Fitted: it spans the width, or the height for a tall fish, and is drawn side on.
        EXPECT_TRUE(maxX - minX > kW * 3 / 4 || maxY - minY > kH * 3 / 4) << maxX - minX << " x " << maxY - minY;
        EXPECT_GT(maxX - minX, (maxY - minY) / 2);
        EXPECT_EQ(tex->GetPixel(0, 0).a, 0) << "clear around it";
        EXPECT_GT(lightest - darkest, 60) << "shaded and painted";
    }
    EXPECT_EQ(FishPicture::Picture(20, kW, kH), nullptr);
    EXPECT_EQ(FishPicture::Picture(0, kW, kH), FishPicture::Picture(0, kW, kH)) << "drawn once";
}

// The picture is the fish's flank: an upright fish shows its height from back to belly over its
// length, not the span of its fins across (which for a shark or a garfish is the larger), and the
// flatfish, lying on its side, shows its broad side.
TEST(FishPicture, ShowsTheFlankNotTheBackOfEveryFish) {
    constexpr int kW = 600, kH = 600;
    for (int id = 0; id < game::art::FishArt::kSpeciesCount; ++id) {
        SCOPED_TRACE(game::art::FishArt::Key(id));
        const auto mesh = game::art::FishArt::FishMesh(id);
        ASSERT_NE(mesh, nullptr);
        engine::Vector3 lo(1e9f), hi(-1e9f);
        for (const engine::Vector3& v : mesh->vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
        const bool lying = game::art::FishArt::LiesOnItsSide(id);
        const float shown = lying ? hi.x - lo.x : hi.y - lo.y;
        const auto tex = FishPicture::Picture(id, kW, kH);
        ASSERT_NE(tex, nullptr);
        int minX = kW, maxX = -1, minY = kH, maxY = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (tex->GetPixel(x, y).a >= 128)
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                    maxY = std::max(maxY, y);
        ASSERT_GE(maxX, minX);
        const float ratio = static_cast<float>(maxY - minY + 1) / static_cast<float>(maxX - minX + 1);
        EXPECT_NEAR(ratio, shown / (hi.z - lo.z), 0.02f + 0.1f * shown / (hi.z - lo.z));
    }
    EXPECT_TRUE(game::art::FishArt::LiesOnItsSide(game::art::FishArt::kHalibutId));
}

}  // namespace
