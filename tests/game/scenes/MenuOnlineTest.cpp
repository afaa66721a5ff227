#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "TempFolder.h"
#include "engine/platform/Modules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/UTimeText.h"
#include "game/scenes/SceneFixture.h"
#include "game/services/CrossPromoBanner.h"
#include "game/services/CrossPromoData.h"
#include "support/LocalHttpServer.h"

namespace {

// The menu with the shipped data, or with a promotion server of the test's own on 127.0.0.1.
class MenuOnlineTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        // The flag is static and outlives a scene, so it is reset here and again in TearDown; left
        // set, it would carry one test's banner into the next.
        CrossPromoData::isCrossShowed = false;
        listener = engine::Debug::AddListener([this](engine::LogLevel, const std::string& l) {
            // rfind with position 0 matches only at the start of the line, so this is a prefix
            // test.
            if (l.rfind("CrossPromoBanner", 0) == 0) log.push_back(l);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture does.
        engine::Debug::RemoveListener(listener);
        engine::net::HttpClient::Shutdown();
        CrossPromoData::isCrossShowed = false;
        SceneFixture::TearDown();
        // Empty unless UsePromotionServer ran, so the other tests delete nothing.
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    // A copy of the shipped data whose settings name `bannerServerURL`.
    void UsePromotionServer(const std::string& bannerServerURL) {
        dataDir = testsetup::TempFolder("tl-menu-online");
        ASSERT_FALSE(dataDir.empty());
        std::filesystem::copy(TL_SOURCE_DIR "/data", dataDir, std::filesystem::copy_options::recursive);
        std::ifstream in(dataDir + "/settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["crossPromo"]["bannerServerURL"] = bannerServerURL;
        // The settings are fully parsed by now, so the file can be overwritten; the temporary
        // stream closes at the end of this statement, before the scene reads the copy.
        std::ofstream(dataDir + "/settings.json") << settings.dump(2);
        setenv("TIGHTLINES_DATA_DIR", dataDir.c_str(), 1);
    }

    // Looked up anew on each call, since loading a scene again replaces its objects; null when
    // there is no banner.
    engine::Canvas* BannerCanvas() {
        auto* b = engine::SceneManager::FindObjectOfType<CrossPromoBanner>();
        return b ? b->CanvasBanner() : nullptr;
    }
    // Frames with a little wall time between them, for answers from the server's thread.
    bool RunUntilAnswered(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so an answer that came in with the last frame before the deadline still
        // counts.
        return done();
    }

    std::vector<std::string> log;
    int listener = 0;
    std::string dataDir;
};

std::string Png(int w, int h) {
    // Four bytes a pixel, all 180: a 300 by 80 picture takes 96000 bytes, in rows of 1200.
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 180);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

TEST_F(MenuOnlineTest, WithAPromotionServerTheMenuShowsItsBannerOncePerRun) {
    LocalHttpServer server;
    ASSERT_TRUE(server.ok());
    // The path is the template "/{0}/{1}.txt" with "tightlines" and "android" filled in. The reply
    // holds the picture's address, a semicolon and the package id that the click later opens.
    server.Serve("/tightlines/android.txt",
                 LocalHttpServer::Reply::Body(200, server.Url("/pike.png") + ";com.reedbay.pike\r\n"));
    server.Serve("/pike.png", LocalHttpServer::Reply::Body(200, Png(300, 80)));
    UsePromotionServer(server.Url("/{0}/{1}.txt"));
    game::GameOptions menu;
    Start(menu);
    Frames(2);
    ASSERT_TRUE(BannerCanvas());
    EXPECT_FALSE(BannerCanvas()->enabled()) << "hidden until downloaded";
    ASSERT_TRUE(RunUntilAnswered([&] { return BannerCanvas()->enabled(); })) << (log.empty() ? "" : log.back());

    std::vector<std::string> opened;
    engine::Application::openUrlHandler = [&](const std::string& u) { opened.push_back(u); };
    engine::SceneManager::FindObjectOfType<CrossPromoBanner>()->BtnBanner();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.reedbay.pike"});
    EXPECT_FALSE(BannerCanvas()->enabled());

    // Back in the menu after a game: no second banner, no second download.
    engine::SceneManager::LoadScene("Menu");
    Frames(200);
    ASSERT_TRUE(BannerCanvas());
    EXPECT_FALSE(BannerCanvas()->enabled());
    // Still the one request from the first visit, after 200 frames of the second.
    EXPECT_EQ(server.hits("/tightlines/android.txt"), 1);
}

TEST_F(MenuOnlineTest, WithoutAPromotionServerTheMenuSaysSoOnceAndShowsNoBanner) {
    game::GameOptions menu;
    Start(menu);
    Frames(200);
    ASSERT_TRUE(BannerCanvas());
    EXPECT_FALSE(BannerCanvas()->enabled());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no promotion server is set"), std::string::npos);
    EXPECT_EQ(engine::net::HttpClient::pending(), 0u);
}

TEST_F(MenuOnlineTest, TheDevelopmentPanelShowsLocalAndNetworkTimeInDevelopmentBuildsOnly) {
    for (bool dev : {true, false}) {
        game::GameOptions menu;
        Start(menu, 1, dev);
        // The boot scene's frame, then three of the menu's.
        Frames(4);
        const auto clocks = engine::SceneManager::FindObjectsOfType<Velk::Utils::UTimeText>();
        if (!dev) {
            EXPECT_TRUE(clocks.empty());
            continue;
        }
        ASSERT_EQ(clocks.size(), 2u);
        std::vector<std::string> texts;
        for (auto* c : clocks) texts.push_back(c->TimeText ? c->TimeText->text() : "");
        // Only the prefix is compared, as the time after it changes.
        EXPECT_EQ(texts[0].rfind("Local time = ", 0), 0u) << texts[0];
        // The shipped settings name no time server.
        EXPECT_EQ(texts[1], "No network time source");
        // The next pass starts the game again within the same test, so the engine is rebuilt and
        // made headless by hand; the last pass leaves through continue and relies on TearDown.
        engine::ResetEngineForTests();
        engine::InstallModules();
        engine::Application::setHeadless(true);
    }
}

}  // namespace
