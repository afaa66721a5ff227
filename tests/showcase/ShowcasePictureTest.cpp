#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "NeedsSetup.h"
#include "TempFolder.h"
#include "tools/showcase/ShowcaseDirector.h"

namespace {

struct Pixels {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    // Mean colour of a box given in fractions of the image (x0, y0 from the top left).
    engine::Color Mean(float fx0, float fy0, float fx1, float fy1) const {
        double s[3] = {0, 0, 0};
        int n = 0;
        for (int y = static_cast<int>(fy0 * h); y < static_cast<int>(fy1 * h); ++y)
            for (int x = static_cast<int>(fx0 * w); x < static_cast<int>(fx1 * w); ++x, ++n)
                for (int c = 0; c < 3; ++c) s[c] += data.get()[(y * w + x) * 4 + c];
        return {static_cast<float>(s[0] / n / 255.0), static_cast<float>(s[1] / n / 255.0),
                static_cast<float>(s[2] / n / 255.0)};
    }
};

bool XvfbAvailable() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string ReadFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
    }
    return text;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// The windowed build draws the showcase: sky on top, water below, and the button in the colour
// its scripted click gave it.
TEST(ShowcasePicture, SkyWaterAndTheClickedButtonAreWhereTheyBelong) {
    TL_NEEDS_SETUP(XvfbAvailable(), "xvfb-run is not installed; the picture test needs a virtual display");
    const std::string png = ::testing::TempDir() + "tl_showcase.png";
    const std::string dataDir = testsetup::TempFolder("tl-showcase-data");
    std::remove(png.c_str());
    const std::string cmd =
        "mkdir -p '" + dataDir +
        "' && xvfb-run -a -s '-screen 0 1280x720x24' '" TL_BUILD_DIR "/tl-showcase' --no-dev --data-dir '" + dataDir +
        "' --scene showcase --screenshot '" + png + "' --screenshot-after 1.5 --frames 5000 > '" + png + ".log' 2>&1";
    const int rc = std::system(cmd.c_str());
    Pixels img;
    img.data.reset(stbi_load(png.c_str(), &img.w, &img.h, nullptr, 4));
    const std::string log = ReadFile(png + ".log");
    if (!img.data) {
        // xvfb-run fails before the program when the X server cannot start.
        if (log.find("xvfb-run: error") != std::string::npos || log.find("Xvfb failed") != std::string::npos)
            GTEST_SKIP() << "Xvfb could not start: " << log;
        FAIL() << "no screenshot (exit " << rc << "): " << log;
    }
    // Whatever the machine lacks (a sound card, say), the log says it once, in our words.
    EXPECT_EQ(Count(log, "ALSA lib"), 0u) << log;
    EXPECT_LE(Count(log, "running silent"), 1u) << log;
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);

    // Top band, between the panel and the badge: light sky, blue above red, brighter than the sea.
    const engine::Color sky = img.Mean(0.4f, 0.01f, 0.6f, 0.08f);
    EXPECT_GT(sky.b, sky.r + 0.05f);
    EXPECT_GT(sky.b, 0.8f);
    // Bottom band, left of the button and right of the jetty: saturated water blue.
    const engine::Color sea = img.Mean(0.4f, 0.9f, 0.7f, 0.99f);
    EXPECT_GT(sea.b, sea.r + 0.3f);
    EXPECT_LT(sea.r, 0.35f);
    EXPECT_LT(sea.b + sea.g + sea.r, sky.b + sky.g + sky.r);
    // The button, bottom right, turned from orange to the clicked green.
    const engine::Color button = img.Mean(0.745f, 0.83f, 0.765f, 0.9f);
    const engine::Color want = tools::ShowcaseDirector::clickedColor();
    EXPECT_NEAR(button.r, want.r, 0.08f);
    EXPECT_NEAR(button.g, want.g, 0.08f);
    EXPECT_NEAR(button.b, want.b, 0.08f);
}

// With no display at all the program says so in one line of its own and plays headless.
TEST(ShowcasePicture, NoDisplayIsOneLineAndAHeadlessRun) {
    const std::string dataDir = testsetup::TempFolder("tl-nodisplay-data");
    const std::string log = ::testing::TempDir() + "tl_nodisplay.log";
    const std::string cmd = "mkdir -p '" + dataDir +
                            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                            "XDG_RUNTIME_DIR= '" TL_BUILD_DIR "/tightlines' --no-dev --data-dir '" +
                            dataDir + "' --scene floor --frames 3 > '" + log + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = ReadFile(log);
    EXPECT_EQ(Count(text, "no display to open a window on"), 1u) << text;
    EXPECT_EQ(Count(text, "\n"), 1u) << text;
}
