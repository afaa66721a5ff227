#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "NeedsSetup.h"

// What is hidden is not drawn: the lake bed under the ice, the sun's glint where its reflection
// cannot reach, and what lies under the interface's opaque parts. The game's frames must look as
// they do with all of it drawn (--draw-hidden): the same at every pixel mid-fight and in the menu,
// and while aiming, where the camera looks down at the water beside the boat, hardly changed.

namespace {

struct Shot {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
};

std::string ReadFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
    }
    return text;
}

// The built-in player fishing at `location` (or, at -1, a new player's menu, the daily reward over
// it), the frame after `after` seconds of game time in fixed steps, so both runs show the same
// moment. Sets `skip` when no virtual display can start.
Shot Shoot(int location, float after, const std::string& flags, std::string& skip) {
    Shot shot;
    const std::string name = "tl_hidden_" + std::to_string(location) + "_" + std::to_string(static_cast<int>(after)) +
                             (flags.empty() ? "" : "_all");
    const std::string png = ::testing::TempDir() + name + ".png";
    // Each run is a new player; the same seed makes it the same player.
    for (int attempt = 0; attempt < 2 && !shot.data; ++attempt) {
        std::string dataDir = ::testing::TempDir() + name + "-XXXXXX";
        if (!mkdtemp(dataDir.data())) {
            ADD_FAILURE() << "no temporary folder";
            return shot;
        }
        std::remove(png.c_str());
        const std::string cmd = "xvfb-run -a -s '-screen 0 640x360x24' '" TL_BUILD_DIR "/tightlines' --data-dir '" +
                                dataDir + "' --width 640 --height 360 --no-dev " +
                                (location < 0 ? std::string("--scene Menu")
                                              : "--direct --autoplay --mode free --attempts 1000 --shopping none "
                                                "--location " +
                                                    std::to_string(location)) +
                                " " + flags + " --seed 5 --screenshot '" + png + "' --screenshot-after " +
                                std::to_string(after) + " --frames 30000 > '" + png + ".log' 2>&1";
        const int rc = std::system(cmd.c_str());
        shot.data.reset(stbi_load(png.c_str(), &shot.w, &shot.h, nullptr, 4));
        std::filesystem::remove_all(dataDir);
        if (shot.data) break;
        const std::string log = ReadFile(png + ".log");
        if (log.find("xvfb-run: error") != std::string::npos || log.find("Xvfb failed") != std::string::npos) {
            skip = "Xvfb could not start: " + log;
            return shot;
        }
        // Another virtual display taking the same number can leave this run without one: once more.
        if (log.find("no display") != std::string::npos && attempt == 0) continue;
        ADD_FAILURE() << "no screenshot (exit " << rc << "): " << log;
    }
    return shot;
}

struct Difference {
    int pixels = 0;   // how many differ at all
    int largest = 0;  // the largest difference of a channel, in steps of 1/255
};

Difference Compare(const Shot& a, const Shot& b) {
    Difference d;
    for (int i = 0; i < a.w * a.h; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.data.get()[i * 4 + c] - b.data.get()[i * 4 + c]));
        d.pixels += most > 0 ? 1 : 0;
        d.largest = std::max(d.largest, most);
    }
    return d;
}

}  // namespace

TEST(HiddenUnderWaterPicture, FramesLookAsWithEverythingDrawn) {
    TL_NEEDS_SETUP(std::system("command -v xvfb-run >/dev/null 2>&1") == 0,
                   "xvfb-run is not installed; the picture test needs a virtual display");
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    struct Moment {
        const char* what;
        float after;
        const char* flags;
        double pixelShare;  // of the picture that may differ
        int largest;        // channel steps a pixel may differ by
    };
    // Two seconds in, the player aims; twenty seconds in, with the fish held on the line, it fights
    // (in longer steps, to get there in fewer frames).
    const Moment moments[] = {{"aiming", 2.f, "--frame-time 0.0166667", 0.05, 16},
                              {"fight", 20.f, "--hold-fight --frame-time 0.05", 0.0, 0}};
    for (const Moment& m : moments)
        for (int location = 0; location < 4; ++location) {
            SCOPED_TRACE(std::string(m.what) + " at location " + std::to_string(location));
            std::string skip;
            const Shot cut = Shoot(location, m.after, m.flags, skip);
            const Shot all = Shoot(location, m.after, std::string(m.flags) + " --draw-hidden", skip);
            if (!skip.empty()) GTEST_SKIP() << skip;
            ASSERT_TRUE(cut.data && all.data);
            ASSERT_EQ(cut.w, all.w);
            ASSERT_EQ(cut.h, all.h);
            const Difference d = Compare(cut, all);
            EXPECT_LE(d.pixels, static_cast<int>(m.pixelShare * cut.w * cut.h));
            EXPECT_LE(d.largest, m.largest);
        }
    SCOPED_TRACE("the menu");
    std::string skip;
    const Shot cut = Shoot(-1, 2.f, "--frame-time 0.0166667", skip);
    const Shot all = Shoot(-1, 2.f, "--frame-time 0.0166667 --draw-hidden", skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(cut.data && all.data);
    ASSERT_EQ(cut.w * cut.h, all.w * all.h);
    const Difference d = Compare(cut, all);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
}
