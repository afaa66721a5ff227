// The game as a player starts it, with its promotion server (a local one) answering with hostile
// pictures: one line each, no banner, and the game quits when asked, well before a watchdog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "support/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Reply = LocalHttpServer::Reply;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A PNG whose first 200 bytes are all that came.
std::string CutPng() {
    // 8 x 8 RGBA, made once by hand: signature, IHDR, one IDAT (cut), no IEND.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0", 21);
    png += std::string("\xc4\x0f\xbe\x8b", 4);
    png += std::string("\0\0\x01\0IDAT\x78\x9c", 10) + std::string(60, '\x11');
    return png;
}

TEST(BannerPictureProgram, AHostilePictureIsOneLineAndTheGameStillQuits) {
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(v);
    LocalHttpServer server;
    ASSERT_TRUE(server.ok());
    const std::string dir = testsetup::TempFolder("tl-banner");
    ASSERT_FALSE(dir.empty());
    // The game's own data, with the promotion server pointed at ours.
    fs::copy(TL_SOURCE_DIR "/data", dir + "/data", fs::copy_options::recursive);
    nlohmann::json settings = nlohmann::json::parse(Slurp(dir + "/data/settings.json"));
    settings["crossPromo"]["bannerServerURL"] = server.Url("/list.txt");
    settings["crossPromo"]["delay"] = 0.1;
    std::ofstream(dir + "/data/settings.json") << settings.dump(2);
    server.Serve("/list.txt", Reply::Body(200, server.Url("/picture") + ";com.other.game\n"));

    const struct {
        const char* what;
        std::string picture;
    } cases[] = {
        {"a 16-bit PGM", "P5\n64 64\n65535\n" + std::string(64 * 64 * 2, '\xff')},
        // Run-length rows whose lengths never move a reader on.
        {"an HDR picture", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16 +X 16\n" + std::string(40, '\x02')},
        {"a PSD",
         std::string("8BPS\0\x01\0\0\0\0\0\0\0\x03\0\0\0\x40\0\0\0\x40\0\x08\0\x03", 26) + std::string(64, '\0')},
        {"a PNG cut short", CutPng()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Serve("/picture", Reply::Body(200, c.picture));
        const std::string err = dir + "/stderr.txt", profile = dir + "/profile";
        fs::remove_all(profile);
        const int hitsBefore = server.hits("/picture");
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, 2);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            setenv("TIGHTLINES_DATA_DIR", (dir + "/data").c_str(), 1);
            execl(TL_BUILD_DIR "/tightlines", "tightlines", "--headless", "--no-dev", "--frames", "12000", "--data-dir",
                  profile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The watchdog: a game that has not quit after 10 s is stopped, and that is the failure.
        int status = 0;
        bool quit = false;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            if (waitpid(pid, &status, WNOHANG) == pid) {
                quit = true;
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        if (!quit) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(quit) << "still running after 10 s";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(err);
        EXPECT_EQ(server.hits("/picture"), hitsBefore + 1) << "the picture was never asked for";
        const std::string log = Slurp(err);
        int lines = 0;
        for (std::size_t at = 0; (at = log.find("CrossPromoBanner: no banner", at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, 1) << log;
        EXPECT_EQ(log.find("CrossPromoBanner: showing"), std::string::npos) << log;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
