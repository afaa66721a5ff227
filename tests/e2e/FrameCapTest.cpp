#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "NeedsSetup.h"

// A window draws at most at the display's rate (a virtual display's rate cannot be read: 60 a
// second), so 300 frames last at least five seconds however fast the machine is.
TEST(FrameCap, AWindowDrawsNoFasterThanTheDisplayShows) {
    TL_NEEDS_SETUP(std::system("command -v xvfb-run >/dev/null 2>&1") == 0,
                   "xvfb-run is not installed; the test needs a virtual display");
    ASSERT_TRUE(std::filesystem::exists(TL_BUILD_DIR "/tightlines")) << "build the program first";
    std::string dataDir = ::testing::TempDir() + "tl-framecap-XXXXXX";
    ASSERT_NE(mkdtemp(dataDir.data()), nullptr);
    const std::string log = dataDir + "/log.txt";
    // The program's start-up only adds to the time.
    const std::string cmd = "xvfb-run -a -s '-screen 0 640x360x24' '" TL_BUILD_DIR "/tightlines' --data-dir '" +
                            dataDir + "' --width 640 --height 360 --no-dev --scene Menu --frames 300 > '" + log +
                            "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(rc, 0);
    // Without a window there is nothing to pace.
    std::string text;
    if (std::FILE* f = std::fopen(log.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
    }
    std::filesystem::remove_all(dataDir);
    ASSERT_EQ(text.find("running headless"), std::string::npos) << text;
    EXPECT_GE(seconds, 300.0 / 60.0 * 0.98);
}
