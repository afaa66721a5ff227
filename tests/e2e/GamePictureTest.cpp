#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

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

// The windowed game in the middle of a fight (the built-in player keeps its first fish on the line):
// the camera rides the bobber and looks back over the line at the boat, with the gauge up. The
// fight is held from the first bite on. A fixed step per frame makes the run the same whatever the
// machine's speed: with the clock's steps a slow frame moved the fight on, and the boat could be out
// of the picture.
TEST(GamePicture, MidFightShowsTheBobberOnTheWaterTheBoatTheGaugeAndTheButton) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed; the picture test needs a virtual display";
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    const std::string png = ::testing::TempDir() + "tl_fight.png";
    std::string dataDir = ::testing::TempDir() + "tl-fight-XXXXXX";
    ASSERT_NE(mkdtemp(dataDir.data()), nullptr);
    std::remove(png.c_str());
    const std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' '" TL_BUILD_DIR "/tightlines' --dev --data-dir '" +
                            dataDir +
                            "' --width 1280 --height 720 --autoplay --hold-fight --mode free --location 0 "
                            "--seed 5 --frame-time 0.0166667 --screenshot '" +
                            png + "' --screenshot-after 20 --frames 30000 > '" + png + ".log' 2>&1";
    const int rc = std::system(cmd.c_str());
    Picture img;
    img.data.reset(stbi_load(png.c_str(), &img.w, &img.h, nullptr, 4));
    std::filesystem::remove_all(dataDir);
    if (!img.data) {
        const std::string log = ReadFile(png + ".log");
        // xvfb-run fails before the program when the X server cannot start.
        if (log.find("xvfb-run: error") != std::string::npos || log.find("Xvfb failed") != std::string::npos)
            GTEST_SKIP() << "Xvfb could not start: " << log;
        FAIL() << "no screenshot (exit " << rc << "): " << log;
    }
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
    // Open water on the left, where no HUD sits during a fight.
    const engine::Color water = img.Mean(0.05f, 0.5f, 0.25f, 0.62f);
    EXPECT_GT(water.b, water.r + 0.25f);
    // The float in the middle of the view: its red tip.
    EXPECT_GT(img.Count(0.46f, 0.36f, 0.54f, 0.62f,
                        [](const engine::Color& c) { return c.r > 0.75f && c.g < 0.55f && c.b < 0.35f; }),
              20);
    // The lake's sky above the hills, a light blue, not the dark blue the camera clears to
    // (49, 77, 121) where no sky is drawn.
    const int skyBox = static_cast<int>(0.55f * img.w) * static_cast<int>(0.04f * img.h);
    EXPECT_GT(img.Count(0.3f, 0.f, 0.85f, 0.04f,
                        [](const engine::Color& c) { return c.b > 0.7f && c.b > c.r + 0.08f && c.b >= c.g; }),
              skyBox * 8 / 10);
    // The boat beyond it, at the far end of the line: the red of its keel against water and shore.
    EXPECT_GT(img.Count(0.3f, 0.15f, 0.9f, 0.38f,
                        [](const engine::Color& c) { return c.r > c.g + 0.22f && c.r > c.b + 0.22f && c.r < 0.75f; }),
              30);
}

}  // namespace
