#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/art/Palette.h"
#include "game/core/LocationsData.h"

namespace {

using game::art::Palette;

// Over dark water the line and the distance label stay light, as the Lake and the Sea always had
// them; over pale water and ice they turn dark.
TEST(Palette, TheLineAndTheLabelAreLightOverDarkWaterAndDarkOverIce) {
    std::string error;
    ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    for (const auto& location : LocationsData::entries()) {
        SCOPED_TRACE(location.name);
        const Palette p = Palette::Of(location);
        if (location.name == "Lake" || location.name == "Sea" || location.name == "Forest") {
            EXPECT_EQ(p.lineColor, Palette::kLightLine);
            EXPECT_EQ(p.labelColor, Palette::kLightLabel);
        }
        if (p.isIce) {
            EXPECT_EQ(p.lineColor, Palette::kDarkLine);
            EXPECT_EQ(p.labelColor, Palette::kDarkLabel);
        }
    }
}

TEST(Palette, LuminanceRunsFromBlackToWhite) {
    EXPECT_FLOAT_EQ(Palette::Luminance(engine::Color::FromBytes(0, 0, 0)), 0.f);
    EXPECT_NEAR(Palette::Luminance(engine::Color::FromBytes(255, 255, 255)), 1.f, 1e-5f);
    // Green weighs most, blue least.
    EXPECT_GT(Palette::Luminance(engine::Color::FromBytes(0, 255, 0)),
              Palette::Luminance(engine::Color::FromBytes(255, 0, 0)));
    EXPECT_GT(Palette::Luminance(engine::Color::FromBytes(255, 0, 0)),
              Palette::Luminance(engine::Color::FromBytes(0, 0, 255)));
}

}  // namespace
