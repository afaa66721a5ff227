/*
 * Checks CrossPromoBanner from the text of its game list to the store page a click opens. Two
 * plain tests call the list parser and the company lookup directly, with no frames or network. The
 * others use a fixture that serves a list and pictures from a local HTTP server, builds a banner
 * under a disabled canvas and runs frames until the canvas is enabled or a log line arrives.
 * Banner delays count engine time while the server answers in wall time, so tests either pump
 * frames with short sleeps or run an exact number of them. The once-per-run flag and the
 * application identifier are process-wide, so they are put back between tests.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Modules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/services/CrossPromoBanner.h"
#include "game/services/CrossPromoData.h"
#include "support/LocalHttpServer.h"

using Reply = LocalHttpServer::Reply;

namespace {

// Encodes a flat RGBA picture in memory, every channel 200, so a test can serve any size without a
// file on disk. The writer hands its bytes to the callback, which appends them to the string
// passed as context.
std::string Png(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

// Like Png but with three channels and no alpha. The writer calls back many times with small
// pieces, so the callback must append, not assign.
std::string Jpeg(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 3);
    // The cast wraps at 256, so the pixels vary instead of being flat: byte 36 is 252, byte 37 is
    // 259 and is stored as 3.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7);
    std::string out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 3, px.data(), 90);
    return out;
}

// Gives each test its own server and a reset engine, and records opened addresses and the banner's
// log lines. `canvas` and `image` point into the banner made last, so they must not be used once
// that banner is destroyed, until MakeBanner sets them again.
class CrossPromoBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A client that honours these variables would send the requests to a proxy instead of the
        // local server.
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        // The reset comes before the identifier, screen and modules are set up, so that they
        // belong to the fresh engine.
        engine::ResetEngineForTests();
        engine::Application::setIdentifier("com.tightlines.game");
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
        engine::net::HttpClient::Install();
        engine::Application::openUrlHandler = [this](const std::string& u) { opened.push_back(u); };
        // A static that outlives scenes and tests: left true by one test, it would stop a onceShow
        // banner in the next.
        CrossPromoData::isCrossShowed = false;
        listener = engine::Debug::AddListener([this](engine::LogLevel, const std::string& l) {
            // Keeps lines that begin with the class name, so tests can count the banner's lines
            // exactly. The engine's "OPEN ..." line is therefore not in `log`.
            if (l.rfind("CrossPromoBanner", 0) == 0) log.push_back(l);
        });
        ASSERT_TRUE(server.ok());
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; removing it
        // first also keeps shutdown messages out of `log`.
        engine::Debug::RemoveListener(listener);
        engine::net::HttpClient::Shutdown();
        engine::ResetEngineForTests();
        engine::Application::setIdentifier("com.tightlines.game");
        CrossPromoData::isCrossShowed = false;
    }

    // A banner as the menu lays it out: its own root canvas, disabled, with the picture as a button.
    CrossPromoBanner* MakeBanner(bool showOnStart = true, bool onceShow = false) {
        auto* root = engine::GameObject::Create("CrossPromo");
        // Inactive while it is put together, so the component does not start before its fields are
        // set; SetActive(true) at the end lets it run.
        root->SetActive(false);
        canvas = root->AddComponent<engine::Canvas>();
        // Starts disabled because the tests read an enabled canvas as "the banner is showing".
        canvas->setEnabled(false);
        auto* picture = engine::GameObject::Create("Banner", root);
        picture->AddComponent<engine::RectTransform>();
        image = picture->AddComponent<engine::Image>();
        auto* b = root->AddComponent<CrossPromoBanner>();
        b->showOnStart = showOnStart;
        b->onceShow = onceShow;
        b->removeThisApp = true;
        // Six frames at 60 per second. Tests that change a limit after MakeBanner rely on this
        // wait, since no request has been made yet.
        b->delay = 0.1f;
        // The banner fills in both places: with the identifier set in SetUp the request arrives at
        // /tightlines/android.txt, the path the tests serve.
        b->bannerServerURL = server.Url("/{0}/{1}.txt");
        b->uiBannerImg = image;
        // Small enough that the oversized list, 4096 letters and more, goes past it.
        b->listLimits.maxBytes = 1024;
        root->SetActive(true);
        return b;
    }

    // Frames until `done` or four seconds of wall time.
    template <class F>
    bool Pump(F done) {
        // Wall time, because the answers come over a real socket. Each pass adds 1/60 s of engine
        // time but sleeps about 1 ms, so engine delays pass much faster than real ones.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Application::Frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks again rather than returning true, so running out of time is reported as a failure
        // unless the last frame met the condition.
        return done();
    }
    // Engine time alone, with no waiting for the network: 12 frames are 0.2 s for the banner,
    // however quickly they run.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f / 60.f);
    }

    LocalHttpServer server;
    std::vector<std::string> opened, log;
    int listener = 0;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
};

// Hands each text straight to Init and compares the games left in `tempBase`, in list order.
TEST(CrossPromoList, ParsesEveryLineEndingAndBothSeparatorsAndDropsWhatCannotGoIntoAStoreAddress) {
    engine::ResetEngineForTests();
    engine::Application::setIdentifier("com.tightlines.game");
    using G = CrossGame;
    const struct {
        const char* what;
        std::string text;
        bool removeThisApp;
        std::vector<G> games;
        // Whether Init logs a line about what it dropped. It is one line per list, not per entry:
        // the seven malformed identifiers together give one. Taking out the running game gives
        // none, nor does an empty text.
        bool dropLine;
    } cases[] = {
        {"two lines with CR LF and an empty line",
         "a.png;com.x.one\r\nb.png,com.x.two,123\r\n\r\n",
         false,
         {{"a.png", "com.x.one", ""}, {"b.png", "com.x.two", "123"}},
         false},
        {"CR alone, LF alone, LF CR",
         "a;com.x.a\rb;com.x.b\nc;com.x.c\n\rd;com.x.d",
         false,
         {{"a", "com.x.a"}, {"b", "com.x.b"}, {"c", "com.x.c"}, {"d", "com.x.d"}},
         false},
        {"both separators in one line, fields past the third ignored",
         "http://h/p.png;com.x.one,77;more,more",
         false,
         {{"http://h/p.png", "com.x.one", "77"}},
         false},
        {"one field is no game", "only-a-picture.png\n;\n,", false, {}, true},
        {"an empty third field", "a;com.x.one;", false, {{"a", "com.x.one", ""}}, false},
        {"fields are not trimmed", "a; com.x.one\na;com.x.two ", false, {}, true},
        {"malformed identifiers",
         "a;com\na;com..x\na;com.x/../y\na;com.x&id=1\na;.com.x\na;com.x.\na;com.\xC3\xA9t\xC3\xA9",
         false,
         {},
         true},
        {"digits and underscores are fine", "a;com.my_studio.game2", false, {{"a", "com.my_studio.game2"}}, false},
        {"an identifier longer than any store's", "a;com.x." + std::string(55000, 'y'), false, {}, true},
        {"the longest one kept",
         "a;com.x." + std::string(247, 'y'),
         false,
         {{"a", "com.x." + std::string(247, 'y')}},
         false},
        {"the running game is removed, once",
         "a;com.x.one\nb;com.tightlines.game\nc;com.tightlines.game",
         true,
         {{"a", "com.x.one"}, {"c", "com.tightlines.game"}},
         false},
        {"written in upper case it stays", "b;COM.TightLines.Game", true, {{"b", "COM.TightLines.Game"}}, false},
        {"kept when removeThisApp is off", "b;com.tightlines.game", false, {{"b", "com.tightlines.game"}}, false},
        {"empty", "", false, {}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        // Captures this pass's `log` by reference, so it is removed at the end of the pass, before
        // that vector is gone.
        const int l = engine::Debug::AddListener([&](engine::LogLevel, const std::string& s) { log.push_back(s); });
        auto* go = engine::GameObject::Create("banner");
        auto* b = go->AddComponent<CrossPromoBanner>();
        b->removeThisApp = c.removeThisApp;
        b->Init(c.text);
        EXPECT_EQ(b->tempBase, c.games) << c.what;
        EXPECT_EQ(log.size(), c.dropLine ? 1u : 0u) << c.what;
        engine::Debug::RemoveListener(l);
    }
    engine::ResetEngineForTests();
}

// The part after the first dot is taken, up to the next dot or the end. With no dot, or nothing
// after it, the name is empty: "com" and "com." both give "".
TEST(CrossPromoList, TheCompanyIsTheSecondPartOfTheBundleIdentifier) {
    const struct {
        const char* id;
        const char* company;
    } cases[] = {
        {"com.studio.game", "studio"}, {"com.tightlines.game", "tightlines"}, {"com", ""}, {"com.", ""}, {"a.b", "b"}};
    auto* go = engine::GameObject::Create("banner");
    auto* b = go->AddComponent<CrossPromoBanner>();
    for (const auto& c : cases) {
        engine::Application::setIdentifier(c.id);
        EXPECT_EQ(b->GetCompanyName(), c.company) << c.id;
    }
    // The identifier is shared by the whole process, and the last case left it as "a.b".
    engine::ResetEngineForTests();
    engine::Application::setIdentifier("com.tightlines.game");
}

// Follows one banner all the way. The list mixes both separators, and its second entry is the
// running game, which must be gone before a picture is chosen.
TEST_F(CrossPromoBannerTest, ShowsAPictureFromTheListAndAClickOpensItsStorePage) {
    server.Serve("/tightlines/android.txt", Reply::Body(200, server.Url("/one.png") + ";com.x.one\n" +
                                                                 server.Url("/self.png") + ",com.tightlines.game\n"));
    server.Serve("/one.png", Reply::Body(200, Png(60, 20)));
    CrossPromoBanner* b = MakeBanner();
    // The canvas comes on after two downloads, the list and then the picture, so the sprite can be
    // read from here on.
    ASSERT_TRUE(Pump([&] { return canvas->enabled(); })) << (log.empty() ? "" : log.back());
    EXPECT_EQ(server.hits("/self.png"), 0) << "the running game is not promoted";
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->size(), engine::Vector2(60.f, 20.f));
    EXPECT_EQ(b->appUrl(), "market://details?id=com.x.one");

    b->BtnBanner();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.x.one"});
    EXPECT_FALSE(canvas->enabled());
    // Still the last recorded line after the click, so the click itself logged nothing under the
    // banner's name.
    EXPECT_EQ(log.back(), "CrossPromoBanner: showing com.x.one");
    std::vector<std::string> all;
    // A listener without the prefix filter, to see the engine's "OPEN" line. The second click
    // finds the banner already hidden and still opens the same address.
    const int l = engine::Debug::AddListener([&](engine::LogLevel, const std::string& s) { all.push_back(s); });
    b->BtnBanner();
    engine::Debug::RemoveListener(l);
    EXPECT_EQ(all.front(), "OPEN market://details?id=com.x.one");
}

TEST_F(CrossPromoBannerTest, ThePickIsRandomAmongTheGamesLeft) {
    server.Serve("/tightlines/android.txt",
                 Reply::Body(200, server.Url("/p.png") + ";com.x.one\n" + server.Url("/p.png") + ";com.x.two\n" +
                                      server.Url("/p.png") + ";com.tightlines.game\n"));
    server.Serve("/p.png", Reply::Body(200, Png(4, 4)));
    std::set<std::string> picked;
    // Fixed seeds make the run repeatable. With two games left, twelve even picks would all fall
    // on the same one about once in 2048 sets.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        CrossPromoBanner* b = MakeBanner();
        ASSERT_TRUE(Pump([&] { return canvas->enabled(); })) << (log.empty() ? "" : log.back());
        picked.insert(b->appUrl());
        // Destroyed, with a frame for it to take effect, so the next seed starts with no earlier
        // banner running.
        engine::Object::Destroy(b->gameObject());
        Frames(1);
    }
    // Comparing the whole set checks two things: both games turn up, and the running game, third
    // in the list, never does.
    EXPECT_EQ(picked, (std::set<std::string>{"market://details?id=com.x.one", "market://details?id=com.x.two"}));
}

// Each case breaks the list or the picture in one way. The banner must log one line naming the
// cause, stay hidden and keep an empty address, while frames go on running.
TEST_F(CrossPromoBannerTest, ABrokenOrHostileServerLeavesNoBannerAndOneLogLine) {
    const std::string list = "/tightlines/android.txt";
    // Holds a zero byte in the middle, so the case builds its string with `sizeof garbage - 1`:
    // that keeps the zero and drops only the terminator. Built from the pointer alone, the text
    // would end at the zero.
    const char garbage[] = "\x89\x01\x02 \x7f garbage\0\xff";
    const std::string pictureList = server.Url("/p.png") + ";com.x.one\n";
    const struct {
        const char* what;
        Reply listReply;
        Reply pictureReply;
        const char* line;
    } cases[] = {
        {"list not found", Reply::Body(404, "no"), Reply::Body(200, Png(4, 4)), "HTTP 404"},
        {"list empty", Reply::Body(200, ""), Reply::Body(200, Png(4, 4)), "is empty"},
        {"garbage", Reply::Body(200, std::string(garbage, sizeof garbage - 1)), Reply::Body(200, Png(4, 4)),
         "holds no game"},
        {"garbage with separators", Reply::Body(200, "<html>\n<a href=x,y>;;</a>\n</html>"),
         Reply::Body(200, Png(4, 4)), "none is left, no banner"},
        {"list oversized", Reply::Stream(std::string(4096, 'a') + ";com.x.one\n"), Reply::Body(200, Png(4, 4)),
         "larger than 1024 bytes"},
        {"server never answers", Reply::Hang(), Reply::Body(200, Png(4, 4)), "no complete answer within 400 ms"},
        {"picture is not a picture", Reply::Body(200, pictureList), Reply::Body(200, "GIF89a but not really"),
         "the picture of com.x.one: GET"},
        {"picture not found", Reply::Body(200, pictureList), Reply::Body(404, ""), "HTTP 404"},
        // Kinds of picture a banner never shows are not decoded at all, however they are made.
        {"a 16-bit PGM", Reply::Body(200, pictureList),
         Reply::Body(200, "P5\n16 16\n65535\n" + std::string(512, '\xff')), "not a PNG or JPEG picture"},
        {"an HDR file", Reply::Body(200, pictureList),
         Reply::Body(200, "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8 +X 8\n" + std::string(40, '\x02')),
         "not a PNG or JPEG picture"},
        {"a PSD", Reply::Body(200, pictureList), Reply::Body(200, std::string("8BPS\0\x01", 6) + std::string(40, '\0')),
         "not a PNG or JPEG picture"},
        {"a PNG cut short", Reply::Body(200, pictureList), Reply::Body(200, Png(64, 64).substr(0, 120)),
         "the PNG does not decode"},
        {"a JPEG cut short", Reply::Body(200, pictureList), Reply::Body(200, Jpeg(64, 64).substr(0, 400)), "the JPEG"},
        {"a PNG larger than the cap", Reply::Body(200, pictureList), Reply::Body(200, Png(2049, 1)),
         "2049 x 1 pixels, more than 2048 x 2048"},
    };
    for (const auto& c : cases) {
        // The count below is per case, so lines from the case before must not remain.
        log.clear();
        server.Serve(list, c.listReply);
        server.Serve("/p.png", c.pictureReply);
        CrossPromoBanner* b = MakeBanner();
        // Short only for the server that hangs: a busy machine may be slow to answer the others.
        if (c.listReply.hang) b->listLimits.totalTimeoutMs = 400;
        ASSERT_TRUE(Pump([&] { return !log.empty(); })) << c.what;
        // Half a second of engine time, in which a retry or a second message would show up in the
        // count.
        Frames(30);  // nothing more comes, and the frames go on
        ASSERT_EQ(log.size(), 1u) << c.what << ": " << log.back();
        EXPECT_NE(log[0].find(c.line), std::string::npos) << c.what << ": " << log[0];
        EXPECT_FALSE(canvas->enabled()) << c.what;
        EXPECT_EQ(b->appUrl(), "") << c.what;
        engine::Object::Destroy(b->gameObject());
        Frames(1);
    }
}

// The order of the scenes matters, as the flag carries over from one to the next: the first
// onceShow banner downloads, the second does not, one without onceShow still does, and a later
// onceShow banner is again held back.
TEST_F(CrossPromoBannerTest, OnlyTheFirstOnceShowBannerOfTheRunIsShownAtItsFirstFrame) {
    // An empty list shows no picture, yet the flag ends up true: starting is enough to set it.
    server.Serve("/tightlines/android.txt", Reply::Body(200, ""));
    const struct {
        bool onceShow;
        bool startsDownload;
    } scenes[] = {{true, true}, {true, false}, {false, true}, {true, false}};
    for (const auto& s : scenes) {
        engine::SceneManager::RegisterScene("banner", [&](engine::Scene&) { MakeBanner(true, s.onceShow); });
        engine::SceneManager::LoadScene("banner");
        Frames(2);
        auto* b = engine::SceneManager::FindObjectOfType<CrossPromoBanner>();
        ASSERT_TRUE(b);
        // A delay of -1 means no countdown is running, so no request will follow.
        EXPECT_EQ(b->delay == -1.f, !s.startsDownload);
        // Read after two frames, 0.033 s into the 0.1 s delay, so this scene's own request is not
        // yet counted.
        const int before = server.hits("/tightlines/android.txt");
        Frames(12);  // past the delay
        // The hit is counted when the server gets the request, which takes wall time. Scenes that
        // expect no download pass at once through the second half of the condition.
        EXPECT_TRUE(Pump([&] { return server.hits("/tightlines/android.txt") > before || !s.startsDownload; }));
        EXPECT_EQ(server.hits("/tightlines/android.txt") > before, s.startsDownload);
    }
    EXPECT_TRUE(CrossPromoData::isCrossShowed);
}

TEST_F(CrossPromoBannerTest, ABannerStartedLaterWaitsAFractionOfASecond) {
    // The list never comes, so the request stays pending once made, however fast the machine.
    server.Serve("/tightlines/android.txt", Reply::Hang());
    CrossPromoBanner* b = MakeBanner(false);
    Frames(2);
    EXPECT_EQ(b->delay, -1.f);
    EXPECT_EQ(engine::net::HttpClient::pending(), 0u);
    b->Show();
    // Already past the 0.1 s that MakeBanner set, and still no request: Show starts a longer wait
    // of its own, which ends between the eighth and the tenth frame.
    Frames(8);  // 0.133 s
    EXPECT_EQ(engine::net::HttpClient::pending(), 0u);
    Frames(2);  // 0.167 s
    EXPECT_EQ(engine::net::HttpClient::pending(), 1u);
}

TEST_F(CrossPromoBannerTest, WithoutAPromotionServerTheBannerSaysSoOnceAndAsksNothing) {
    CrossPromoBanner* b = MakeBanner(false);
    // Cleared before Show, so the banner meets the empty address when its wait is over.
    b->bannerServerURL.clear();
    b->Show();
    // Half a second, well past the wait after Show, so a line repeated on later frames would make
    // the count more than one.
    Frames(30);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no promotion server is set"), std::string::npos);
    EXPECT_EQ(engine::net::HttpClient::pending(), 0u);
    EXPECT_FALSE(canvas->enabled());
}

}  // namespace
