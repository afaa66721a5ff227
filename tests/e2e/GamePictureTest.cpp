#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "NeedsSetup.h"
#include "engine/math/Math.h"
#include "game/art/Palette.h"
#include "game/core/LocationsData.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};

    engine::Color At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * w + x) * 4;
        return engine::Color::FromBytes(p[0], p[1], p[2]);
    }
    // Mean colour of a box given in fractions of the picture (x0, y0 from the top left).
    engine::Color Mean(float fx0, float fy0, float fx1, float fy1) const {
        float s[3] = {0, 0, 0};
        int n = 0;
        ForEach(fx0, fy0, fx1, fy1, [&](const engine::Color& c) {
            s[0] += c.r, s[1] += c.g, s[2] += c.b;
            ++n;
        });
        return {s[0] / n, s[1] / n, s[2] / n};
    }
    // How many pixels of the box satisfy `pred`.
    int Count(float fx0, float fy0, float fx1, float fy1, const std::function<bool(const engine::Color&)>& pred) const {
        int n = 0;
        ForEach(fx0, fy0, fx1, fy1, [&](const engine::Color& c) { n += pred(c) ? 1 : 0; });
        return n;
    }

private:
    void ForEach(float fx0, float fy0, float fx1, float fy1, const std::function<void(const engine::Color&)>& f) const {
        for (int y = static_cast<int>(fy0 * h); y < static_cast<int>(fy1 * h); ++y)
            for (int x = static_cast<int>(fx0 * w); x < static_cast<int>(fx1 * w); ++x) f(At(x, y));
    }
};

std::string ReadFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
    }
    return text;
}

// A screenshot that cannot be written is a failed run, not a quiet success.
TEST(GamePicture, AScreenshotThatCannotBeWrittenExitsNonZero) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed; the picture test needs a virtual display";
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    std::string dataDir = ::testing::TempDir() + "tl-noshot-XXXXXX";
    ASSERT_NE(mkdtemp(dataDir.data()), nullptr);
    const std::string log = dataDir + "/log.txt";
    const std::string cmd = "xvfb-run -a -s '-screen 0 640x480x24' '" TL_BUILD_DIR "/tightlines' --data-dir '" +
                            dataDir + "' --width 640 --height 480 --screenshot '" + dataDir +
                            "/no/such/folder/shot.png' --frames 600 > '" + log + "' 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string text = ReadFile(log);
    std::filesystem::remove_all(dataDir);
    if (text.find("xvfb-run: error") != std::string::npos || text.find("Xvfb failed") != std::string::npos)
        GTEST_SKIP() << "Xvfb could not start: " << text;
    EXPECT_NE(text.find("could not write the screenshot"), std::string::npos) << text;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << text;
}

// The built-in player, free fishing at the Lake, in a development build.
constexpr const char* kDevFreeFishing = "--dev --autoplay --mode free --location 0";

// Runs the windowed game under Xvfb started with `start` (by default kDevFreeFishing), and
// returns the frame taken after `after` seconds of game time (the gear shop skipped unless `flags`
// say otherwise). A fixed step per frame makes the run
// the same whatever the machine's speed. Sets `skip` when the machine cannot show a window.
Picture PlayAndShoot(const std::string& name, const std::string& flags, float after, std::string& skip,
                     const std::string& start = kDevFreeFishing) {
    Picture img;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        const std::string why = "xvfb-run is not installed; the picture test needs a virtual display";
        if (testsetup::SkipMissing())
            skip = why;
        else
            ADD_FAILURE() << why << " (scripts/setup installs it; TL_SKIP_MISSING_SETUP=1 skips this test)";
        return img;
    }
    EXPECT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string png = ::testing::TempDir() + "tl_" + name + ".png";
    std::string dataDir = ::testing::TempDir() + "tl-" + name + "-XXXXXX";
    if (!mkdtemp(dataDir.data())) {
        ADD_FAILURE() << "no temporary folder";
        return img;
    }
    std::remove(png.c_str());
    // The fishing pictures skip the gear shop the player visits first, so their moment stays the same.
    const std::string shopping = flags.find("--shopping") == std::string::npos ? " --shopping none" : "";
    const std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' '" TL_BUILD_DIR "/tightlines' --data-dir '" +
                            dataDir + "' --width 1280 --height 720 " + start + " " + flags + shopping +
                            " --seed 5 --frame-time 0.0166667 --screenshot '" + png + "' --screenshot-after " +
                            std::to_string(after) + " --frames 30000 > '" + png + ".log' 2>&1";
    const int rc = std::system(cmd.c_str());
    img.data.reset(stbi_load(png.c_str(), &img.w, &img.h, nullptr, 4));
    std::filesystem::remove_all(dataDir);
    if (!img.data) {
        const std::string log = ReadFile(png + ".log");
        // xvfb-run fails before the program when the X server cannot start.
        if (log.find("xvfb-run: error") != std::string::npos || log.find("Xvfb failed") != std::string::npos)
            skip = "Xvfb could not start: " + log;
        else
            ADD_FAILURE() << "no screenshot (exit " << rc << "): " << log;
    }
    return img;
}

bool IsWater(const engine::Color& c) {
    return c.b > c.r + 0.25f && c.b > 0.55f;
}
// The boat's paint and wood: the red keel, the tan planks and thwarts, the blue-grey hull.
bool IsBoat(const engine::Color& c) {
    const bool keel = c.r > c.g + 0.22f && c.r > c.b + 0.22f && c.r < 0.75f;
    const bool wood = c.r > 0.5f && c.r < 0.95f && c.r - c.g > 0.1f && c.r - c.g < 0.3f && c.g > c.b + 0.08f;
    const bool hull = c.b > c.r + 0.1f && c.b < 0.6f && c.r < 0.35f;
    return keel || wood || hull;
}
bool IsFloatTip(const engine::Color& c) {
    return c.r > 0.6f && c.g < 0.55f && c.b < 0.35f && c.r > c.g + 0.2f;
}

// The windowed game in the middle of a fight (the built-in player keeps its first fish on the line):
// the camera rides just behind the float, on the boat's side, and looks out over it, with the gauge
// up. The boat is behind the camera.
TEST(GamePicture, MidFightShowsTheFloatLowInTheMiddleWithWaterBehindItAndNoBoat) {
    std::string skip;
    const Picture img = PlayAndShoot("fight", "--hold-fight", 20.f, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(img.data);
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);

    // The fishing button, bottom right, in the game's orange (darker while the player holds it).
    const engine::Color button = img.Mean(0.86f, 0.72f, 0.90f, 0.75f);
    EXPECT_GT(button.r, 0.6f);
    EXPECT_GT(button.r, button.g + 0.15f);
    EXPECT_LT(button.b, 0.3f);
    // The gauge above it, its fill green in the band (or red out of it), the held line near half.
    const engine::Color fill = img.Mean(0.87f, 0.53f, 0.89f, 0.57f);
    EXPECT_GT(std::max(fill.r, fill.g), 0.7f);
    EXPECT_GT(std::fabs(fill.r - fill.g), 0.4f);
    EXPECT_LT(fill.b, 0.35f);

    // The float's red tip in the lower middle of the view, and none of it in the upper half.
    EXPECT_GT(img.Count(0.45f, 0.45f, 0.55f, 0.68f, IsFloatTip), 20);
    EXPECT_LT(img.Count(0.3f, 0.f, 0.7f, 0.43f, IsFloatTip), 5);
    // Beyond it the water it is fought over, open water on the left too.
    const int behindBox = static_cast<int>(0.2f * img.w) * static_cast<int>(0.2f * img.h);
    EXPECT_GT(img.Count(0.4f, 0.25f, 0.6f, 0.45f, IsWater), behindBox * 9 / 10);
    const engine::Color water = img.Mean(0.05f, 0.5f, 0.25f, 0.62f);
    EXPECT_GT(water.b, water.r + 0.25f);
    // No boat anywhere in the open view (below the far shore, left of the reel dial, above the message
    // line): its keel, planks and hull would show against the water.
    // The float's own red is left out; a boat 13 m off at the horizon shows some 6000 such pixels.
    EXPECT_LT(img.Count(0.27f, 0.2f, 0.74f, 0.64f, IsBoat) - img.Count(0.45f, 0.45f, 0.55f, 0.64f, IsBoat), 1000);
}

// A few seconds into the slow-motion reel-in of the first fish: the landed fish, hanging from the
// line and turning, is framed close up in the middle of the view, lit and in its own colours.
TEST(GamePicture, ReelInFramesTheLandedFish) {
    std::string skip;
    // The moment follows the player's path from the menu, where it collects the day's reward first; the
    // tutorial it reads on the way holds game time, so it takes none of the 14 seconds.
    const Picture img = PlayAndShoot("reel", "", 14.f, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(img.data);
    ASSERT_EQ(img.w, 1280);

    // The middle of the view is fish, not water: the bream's olive and grey body (what the first
    // cast at the lily pads brings) fills much of it, with dark shaded facets and lighter lit ones.
    const int box = static_cast<int>(0.24f * img.w) * static_cast<int>(0.3f * img.h);
    const auto isFish = [](const engine::Color& c) { return !IsWater(c) && c.b < c.g + 0.12f; };
    EXPECT_GT(img.Count(0.38f, 0.3f, 0.62f, 0.6f, isFish), box / 5);
    EXPECT_GT(img.Count(0.38f, 0.3f, 0.62f, 0.6f, [](const engine::Color& c) { return c.g < 0.3f && c.b < 0.3f; }),
              box / 50);
    EXPECT_GT(img.Count(0.38f, 0.3f, 0.62f, 0.6f, [&](const engine::Color& c) { return isFish(c) && c.g > 0.4f; }),
              box / 100);
    // Water around it.
    EXPECT_GT(img.Count(0.3f, 0.15f, 0.7f, 0.62f, IsWater), box / 4);
}

// Started as a player starts the game (no development build, the menu first) the built-in player
// picks free fishing and lands its first fish: through the reel-in the fish, framed close up, covers
// a good part of the middle of the view.
TEST(GamePicture, ANormalStartFramesTheLandedFish) {
    std::string skip;
    const Picture img = PlayAndShoot("normal-reel", "--attempts 1", 15.f, skip, "--scene Menu --autoplay");
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(img.data);
    ASSERT_EQ(img.w, 1280);
    // The fish's lit olive and grey facets (not the navy of a panel, nor the green of a banner).
    const auto isFish = [](const engine::Color& c) {
        return !IsWater(c) && c.b < c.g + 0.05f && std::fabs(c.r - c.g) < 0.15f && std::max(c.r, c.g) > 0.25f;
    };
    EXPECT_GT(img.Count(0.25f, 0.2f, 0.75f, 0.7f, isFish), img.w * img.h / 50);
    EXPECT_GT(img.Count(0.3f, 0.15f, 0.7f, 0.62f, IsWater), img.w * img.h / 50);
}

}  // namespace

// The gear shop's showroom as the built-in player browses it (development money, fixed frame steps,
// so the same moment every run): the rod on show above its plinth, the ten rows of the catch table
// and the green buy button with the rod's price.
TEST(GamePicture, TheShowroomShowsTheRodTenRowsOfChancesAndTheBuyButton) {
    std::string skip;
    const Picture img = PlayAndShoot("showroom", "--shopping best", 3.5f, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(img.data);
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);

    // The rod over the plinth, between the arrows: what is not the lake behind it.
    EXPECT_GT(img.Count(0.41f, 0.45f, 0.59f, 0.64f, [](const engine::Color& c) { return c.b < c.r + 0.12f; }), 150);
    // The plinth's white top under it.
    EXPECT_GT(img.Count(0.45f, 0.66f, 0.55f, 0.70f, [](const engine::Color& c) { return c.r > 0.85f && c.b > 0.85f; }),
              300);
    // Ten rows of chances, each a band of gold figures down the table's right-hand column (a gap of
    // a few pixels inside one line of figures does not start a row).
    int rows = 0, sinceGold = 1000;
    for (int y = static_cast<int>(0.36f * img.h); y < static_cast<int>(0.86f * img.h); ++y) {
        const float fy = static_cast<float>(y) / static_cast<float>(img.h);
        const bool gold = img.Count(0.88f, fy, 0.97f, fy + 1.f / static_cast<float>(img.h),
                                    [](const engine::Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }) > 0;
        if (gold && sinceGold > 8) ++rows;
        sinceGold = gold ? 0 : sinceGold + 1;
    }
    EXPECT_EQ(rows, 10);
    // The buy button, green: the rod on show is not owned yet and the money covers it.
    EXPECT_GT(img.Count(0.07f, 0.74f, 0.28f, 0.82f,
                        [](const engine::Color& c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.5f; }),
              3000);
}

namespace {

float Luminance(const engine::Color& c) {
    return game::art::Palette::Luminance(c);
}
float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}
bool Near(const engine::Color& a, const engine::Color& b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

struct ReadableCase {
    const char* what;
    int location;
};

void PrintTo(const ReadableCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadableOnTheWater : public ::testing::TestWithParam<ReadableCase> {};

// Mid-fight on ice and on the Forest's water: the float's distance label and the line stand out
// from the pixels round them by a contrast ratio of at least 3 (relative luminance, as for text).
TEST_P(ReadableOnTheWater, TheLineAndTheDistanceLabelStandOutFromTheWaterRoundThem) {
    const ReadableCase& c = GetParam();
    std::string skip;
    const std::string start = "--dev --autoplay --mode free --location " + std::to_string(c.location);
    const Picture img = PlayAndShoot(std::string("readable-") + c.what, "--hold-fight", 20.f, skip, start);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(img.data);
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);
    std::string error;
    ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    const game::art::Palette palette =
        game::art::Palette::Of(LocationsData::entries()[static_cast<std::size_t>(c.location)]);

    // The label above the float: its letters in the label's colour, and round them the water.
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    float labelSum = 0.f;
    int labelCount = 0;
    for (int y = static_cast<int>(0.15f * img.h); y < static_cast<int>(0.5f * img.h); ++y)
        for (int x = static_cast<int>(0.3f * img.w); x < static_cast<int>(0.7f * img.w); ++x)
            if (Near(img.At(x, y), palette.labelColor, 0.12f)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                labelSum += Luminance(img.At(x, y));
                ++labelCount;
            }
    ASSERT_GT(labelCount, 150) << "no distance label on show";
    float aroundSum = 0.f;
    int aroundCount = 0;
    constexpr int kMargin = 14;
    for (int y = std::max(0, y0 - kMargin); y <= std::min(img.h - 1, y1 + kMargin); ++y)
        for (int x = std::max(0, x0 - kMargin); x <= std::min(img.w - 1, x1 + kMargin); ++x)
            if (x < x0 - 4 || x > x1 + 4 || y < y0 - 4 || y > y1 + 4) {
                aroundSum += Luminance(img.At(x, y));
                ++aroundCount;
            }
    const float label = labelSum / static_cast<float>(labelCount), around = aroundSum / static_cast<float>(aroundCount);
    EXPECT_GE(Contrast(label, around), 3.f) << "label " << label << " on " << around;

    // The line from the bottom of the view up to the float: on each row its pixels against those
    // a little to either side.
    int rows = 0, clear = 0;
    for (int y = static_cast<int>(0.72f * img.h); y < static_cast<int>(0.98f * img.h); y += 2) {
        // The line's run of pixels on this row: the narrow one nearest the middle (a wide one is
        // glare or the shore).
        int first = -1, last = -1;
        for (int x = 0, runStart = -1; x <= static_cast<int>(0.8f * img.w); ++x) {
            const bool on = x < static_cast<int>(0.8f * img.w) && Near(img.At(x, y), palette.lineColor, 0.15f);
            if (on && runStart < 0) runStart = x;
            if (on || runStart < 0) continue;
            const int end = x - 1;
            const auto offMiddle = [&](int a, int b) { return std::abs((a + b) / 2 - img.w / 2); };
            if (end - runStart <= 40 && (first < 0 || offMiddle(runStart, end) < offMiddle(first, last)))
                first = runStart, last = end;
            runStart = -1;
        }
        if (first < 0) continue;
        ++rows;
        float line = 0.f;
        for (int x = first; x <= last; ++x) line += Luminance(img.At(x, y));
        line /= static_cast<float>(last - first + 1);
        const float side =
            0.5f * (Luminance(img.At(std::max(0, first - 8), y)) + Luminance(img.At(std::min(img.w - 1, last + 8), y)));
        if (Contrast(line, side) >= 3.f) ++clear;
    }
    ASSERT_GT(rows, 20) << "no line in the lower view";
    EXPECT_GE(clear, rows * 9 / 10) << clear << " of " << rows << " rows";

    // The tension gauge: its green fill against the dark track it rises in, down its middle.
    float fillSum = 0.f, trackSum = 0.f;
    int fillCount = 0, trackCount = 0;
    for (int y = static_cast<int>(0.2f * img.h); y < static_cast<int>(0.6f * img.h); ++y) {
        const engine::Color p = img.At(static_cast<int>(0.885f * img.w), y);
        if (p.g > 0.7f && p.r < 0.35f && p.b < 0.35f) fillSum += Luminance(p), ++fillCount;
        if (p.b > p.r && Luminance(p) < 0.1f) trackSum += Luminance(p), ++trackCount;
    }
    ASSERT_GT(fillCount, 10);
    ASSERT_GT(trackCount, 10);
    EXPECT_GE(Contrast(fillSum / static_cast<float>(fillCount), trackSum / static_cast<float>(trackCount)), 3.f);
}

INSTANTIATE_TEST_SUITE_P(IceAndForest, ReadableOnTheWater,
                         ::testing::Values(ReadableCase{"Winter", 1}, ReadableCase{"Forest", 2}),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
