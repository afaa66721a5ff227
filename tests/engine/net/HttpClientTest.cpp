/*
 * Runs the HTTP client and the picture download against a server on the local machine, checking
 * what they answer, on which thread, and what quitting does to requests under way. Each test
 * registers canned replies by path, starts a request and then pumps engine frames, since answers
 * are handed over only during a frame. The fixture resets the engine before it installs the
 * client, and shuts the client down before it resets the engine again. Test pictures are encoded
 * in memory from one simple pattern, so the expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDownload.h"
#include "support/LocalHttpServer.h"

using engine::net::HttpClient;
using engine::net::HttpLimits;
using engine::net::HttpResponse;
using engine::net::ImageDownload;

namespace {

// The server is a member, so it is built before SetUp and destroyed after TearDown: it is still
// there while the client shuts down.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Everything here talks to 127.0.0.1 only; a proxy from the environment must not step in.
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        engine::Application::ResetForTests();
        HttpClient::Install();
        // A fatal failure in SetUp makes gtest skip the test body, so no test asks for addresses
        // of a server that did not start.
        ASSERT_TRUE(server.ok());
    }
    void TearDown() override {
        HttpClient::Shutdown();
        engine::Application::ResetForTests();
    }

    // Runs frames until `done` or five seconds of wall time.
    template <class F>
    bool Pump(F done) {
        // The limit is wall time because the network runs in real time. Frames advance the engine
        // by 1/60 s for each pause of about 2 ms, so engine time usually runs ahead of it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Application::Frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition that came true in the last frame before the deadline
        // still counts.
        return done();
    }

    // Turns the callback into a return value by pumping frames until it has run. With no answer in
    // time the test is marked failed but goes on with a default response.
    HttpResponse Fetch(const std::string& url, const HttpLimits& limits) {
        std::optional<HttpResponse> got;
        HttpClient::Get(
            url, [&](HttpResponse& r) { got = r; }, limits);
        EXPECT_TRUE(Pump([&] { return got.has_value(); })) << url;
        return got.value_or(HttpResponse{});
    }

    LocalHttpServer server;
};

TEST_F(HttpClientTest, AnswersOrOneLineOfErrorForEachKindOfServer) {
    server.Serve("/list.txt", LocalHttpServer::Reply::Body(200, "a.png;com.x.one\n"));
    // 5000 and 50000 bytes are both over the cap of 4096 set below, so the cap is tested for both
    // ways of sending a body.
    server.Serve("/big", LocalHttpServer::Reply::Body(200, std::string(5000, 'x')));
    server.Serve("/big-stream", LocalHttpServer::Reply::Stream(std::string(50000, 'x')));
    server.Serve("/hang", LocalHttpServer::Reply::Hang());
    server.Serve("/r1", LocalHttpServer::Reply::Redirect("/r2"));
    server.Serve("/r2", LocalHttpServer::Reply::Redirect("/list.txt"));
    server.Serve("/loop", LocalHttpServer::Reply::Redirect("/loop"));
    server.Serve("/to-file", LocalHttpServer::Reply::Redirect("file:///etc/passwd"));
    server.Serve("/error", LocalHttpServer::Reply::Body(500, "oops"));
    server.Serve("/bad-status", LocalHttpServer::Reply::Raw("HTTQ/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"));

    HttpLimits limits;
    limits.maxBytes = 4096;
    // Exactly enough for /r1, which reaches /list.txt by way of /r2 in two redirects; /loop asks
    // for a third and is refused.
    limits.maxRedirects = 2;
    // Short only where the server is meant to hang: a busy machine may be slow to answer the rest.
    HttpLimits hanging = limits;
    hanging.totalTimeoutMs = 400;
    // The long address puts a slash and kMaxUrlLength letters after the server's own address, so
    // it is over the limit whatever the port. Limits that appear in the error texts (4096, 400, 2,
    // 2048) have to change together with the values they come from.
    const struct {
        std::string url;
        bool ok;
        std::string bodyOrError;  // the body when ok, else a part of the error line
    } cases[] = {
        {server.Url("/list.txt"), true, "a.png;com.x.one\n"},
        {server.Url("/missing"), false, "HTTP 404"},
        {server.Url("/error"), false, "HTTP 500"},
        {server.Url("/big"), false, "larger than 4096 bytes"},
        {server.Url("/big-stream"), false, "larger than 4096 bytes"},
        {server.Url("/hang"), false, "no complete answer within 400 ms"},
        {server.Url("/r1"), true, "a.png;com.x.one\n"},
        {server.Url("/loop"), false, "more than 2 redirects"},
        {server.Url("/to-file"), false, "redirected to an address that is not http or https"},
        {server.Url("/bad-status"), false, "its status line cannot be read"},
        {server.Url("/" + std::string(HttpClient::kMaxUrlLength, 'a')), false, "longer than 2048 characters"},
        {"file:///etc/passwd", false, "only http and https"},
        {"ftp://127.0.0.1/x", false, "only http and https"},
        {server.Url("/a b"), false, "space, a control character"},
        {server.Url("/a\nb"), false, "space, a control character"},
    };
    for (const auto& c : cases) {
        const HttpResponse r = Fetch(c.url, c.url.ends_with("/hang") ? hanging : limits);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, c.bodyOrError) << c.url;
        } else {
            EXPECT_NE(r.error.find(c.bodyOrError), std::string::npos) << c.url << " gave: " << r.error;
            // Matters most for the address with a newline in it, which must not carry over into
            // the error line.
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
            // A failure hands over no body, even where the server sent one, such as the "oops" of
            // /error.
            EXPECT_TRUE(r.body.empty());
        }
    }
    // The refused redirect was never followed anywhere, and the refused addresses never sent.
    EXPECT_EQ(server.hits("/a b") + server.hits("/a"), 0);
}

TEST_F(HttpClientTest, TheAnswerRunsOnTheMainThreadInALaterFrame) {
    server.Serve("/t", LocalHttpServer::Reply::Body(200, "hi"));
    const auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    HttpClient::Get(server.Url("/t"), [&](HttpResponse&) {
        ran = true;
        ranOn = std::this_thread::get_id();
    });
    // Time for the local answer to arrive while no frame runs, so the next check shows an answer
    // held back and not merely a slow one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(ran) << "answers wait for a frame";
    ASSERT_TRUE(Pump([&] { return ran; }));
    EXPECT_EQ(ranOn, main);
    EXPECT_EQ(HttpClient::pending(), 0u);
}

TEST_F(HttpClientTest, ACancelledRequestNeverAnswersAndQuittingDropsWhatIsInFlight) {
    server.Serve("/hang", LocalHttpServer::Reply::Hang());
    server.Serve("/t", LocalHttpServer::Reply::Body(200, "hi"));
    int answers = 0;
    // Cancelled before any frame has run, so its callback cannot have been called yet, however
    // fast the server is.
    const auto id = HttpClient::Get(server.Url("/t"), [&](HttpResponse&) { ++answers; });
    HttpClient::Cancel(id);
    HttpClient::Get(server.Url("/hang"), [&](HttpResponse&) { ++answers; });
    // Waits until the server has counted the request, so that quitting meets one really in flight
    // and not one still to be sent.
    ASSERT_TRUE(Pump([&] { return server.hits("/hang") == 1; }));

    // Quitting cancels the hanging request at once, whatever its timeout.
    const auto before = std::chrono::steady_clock::now();
    engine::Application::RaiseQuit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(HttpClient::pending(), 0u);
    // Twenty frames give an answer that was wrongly kept the chance to run; the counter is shared
    // by both requests.
    for (int i = 0; i < 20; ++i) engine::Application::Frame(1.f / 60.f);
    EXPECT_EQ(answers, 0);

    // The client starts again for the next request.
    HttpResponse r = Fetch(server.Url("/t"), {});
    EXPECT_TRUE(r.ok) << r.error;
}

// The top row red, the rest blue.
std::vector<unsigned char> RedOverBlue(int w, int h) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // i is a byte offset, four per pixel, so the first row ends at w * 4. At width 8, offsets
        // 0 to 31 set byte 0 (red) and later ones set byte 2 (blue).
        px[i + (i < static_cast<std::size_t>(w) * 4 ? 0 : 2)] = 255;
        px[i + 3] = 255;
    }
    return px;
}

// stb may hand over the encoded file in several pieces, so each is added to the string that ctx
// points to.
void Append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
}

std::string Png(int w, int h) {
    std::string out;
    // The last argument is the length of a row in bytes. The temporary pixels live until the call
    // returns, and the writer is done with them by then.
    stbi_write_png_to_func(Append, &out, w, h, 4, RedOverBlue(w, h).data(), w * 4);
    return out;
}

std::string Jpeg(int w, int h) {
    std::string out;
    // 100 is the highest quality, which keeps the colours close; JPEG stores no alpha, so the
    // fourth channel is dropped.
    stbi_write_jpg_to_func(Append, &out, w, h, 4, RedOverBlue(w, h).data(), 100);
    return out;
}

TEST_F(HttpClientTest, APictureIsDecodedUprightWithinItsPixelCapOrRefusedInOneLine) {
    server.Serve("/ok.png", LocalHttpServer::Reply::Body(200, Png(8, 4)));
    // Only the width is over the cap of 32, so one side too long must be enough to refuse it.
    server.Serve("/wide.png", LocalHttpServer::Reply::Body(200, Png(64, 2)));
    server.Serve("/text.png", LocalHttpServer::Reply::Body(200, "<html>not a picture</html>"));
    // A PNG's signature and size header take 33 bytes, so a cut at 60 leaves the size readable but
    // loses the end of the file.
    server.Serve("/cut.png", LocalHttpServer::Reply::Body(200, Png(8, 4).substr(0, 60)));
    server.Serve("/ok.jpg", LocalHttpServer::Reply::Body(200, Jpeg(8, 4)));
    server.Serve("/cut.jpg", LocalHttpServer::Reply::Body(200, Jpeg(8, 4).substr(0, 200)));
    ImageDownload::Limits limits;
    limits.maxWidth = 32;
    limits.maxHeight = 32;
    const struct {
        const char* path;
        const char* error;  // empty: a picture
    } cases[] = {
        {"/ok.png", ""},
        {"/wide.png", "64 x 2 pixels, more than 32 x 32"},
        {"/text.png", "not a PNG or JPEG picture"},
        {"/ok.jpg", ""},
        {"/cut.jpg", "the JPEG"},
        {"/cut.png", "does not decode"},
        {"/missing.png", "HTTP 404"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a picture or error from the case before cannot pass for
        // this one.
        bool done = false;
        std::shared_ptr<engine::Texture> tex;
        std::string error;
        ImageDownload::Get(
            server.Url(c.path),
            [&](std::shared_ptr<engine::Texture> t, const std::string& e) {
                done = true;
                tex = std::move(t);
                error = e;
            },
            limits);
        ASSERT_TRUE(Pump([&] { return done; })) << c.path;
        if (*c.error == 0) {
            // Fatal, because the lines below dereference the texture.
            ASSERT_TRUE(tex) << error;
            EXPECT_EQ(tex->width(), 8);
            EXPECT_EQ(tex->height(), 4);
            // Textures count rows from the bottom: the picture's top row is the last. (A JPEG's
            // colours come back near, not exactly.)
            const auto near = [](engine::Color32 a, engine::Color32 b) {
                return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40 && a.a == b.a;
            };
            // With four rows the picture's top is row 3. A picture decoded upside down would have
            // blue here and red in row 0.
            EXPECT_TRUE(near(tex->GetPixel(0, 3), engine::Color32(255, 0, 0, 255))) << c.path;
            EXPECT_TRUE(near(tex->GetPixel(0, 0), engine::Color32(0, 0, 255, 255))) << c.path;
        } else {
            EXPECT_FALSE(tex) << c.path;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.path << " gave: " << error;
        }
    }
}

// A picture larger than the size it is drawn at becomes a texture of that size, its shape kept,
// on the worker: the main thread takes it as it is.
TEST_F(HttpClientTest, APictureLargerThanItsTextureSizeIsReducedKeepingItsShape) {
    server.Serve("/wide.png", LocalHttpServer::Reply::Body(200, Png(400, 100)));
    ImageDownload::Limits limits;
    // These reduce a picture where maxWidth and maxHeight refuse it. 400 x 100 has to shrink by
    // four to fit the width, which gives 100 x 25.
    limits.textureWidth = 100;
    limits.textureHeight = 100;
    std::shared_ptr<engine::Texture> tex;
    ImageDownload::Get(
        server.Url("/wide.png"), [&](std::shared_ptr<engine::Texture> t, const std::string&) { tex = std::move(t); },
        limits);
    ASSERT_TRUE(Pump([&] { return tex != nullptr; }));
    EXPECT_EQ(tex->width(), 100);
    EXPECT_EQ(tex->height(), 25);
    // The red top row is a quarter of its new top row; the rest stays blue.
    EXPECT_EQ(tex->GetPixel(50, 24), engine::Color32(64, 0, 191, 255));
    // Row 0 averages four blue rows and stays exact. Row 24 averages one red and three blue: 255 /
    // 4 rounds to 64 and 255 * 3 / 4 to 191.
    EXPECT_EQ(tex->GetPixel(50, 0), engine::Color32(0, 0, 255, 255));
}

// Quitting tells the worker to stop and waits for it only so long: a step that will not end (a
// decode of a hostile picture) is left behind.
TEST_F(HttpClientTest, QuittingWaitsForABusyWorkerAtMostItsStopWait) {
    server.Serve("/t", LocalHttpServer::Reply::Body(200, "hi"));
    // Shared: the step outlives the test.
    auto inStep = std::make_shared<std::atomic<bool>>(false), sawStop = std::make_shared<std::atomic<bool>>(false);
    // The last argument is the step that runs on the worker; the empty callback before it is the
    // answer for the main thread.
    HttpClient::Get(
        server.Url("/t"), [](HttpResponse&) {}, {},
        [inStep, sawStop](HttpResponse&) {
            *inStep = true;
            const std::atomic<bool>* stop = HttpClient::WorkerStopFlag();
            // Gives up after 300 waits of 10 ms, about 3 s, so the step ends even if the flag is
            // never raised.
            for (int i = 0; i < 300 && !(stop && *stop); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            *sawStop = stop && *stop;
            std::this_thread::sleep_for(std::chrono::seconds(2));  // and then keeps going regardless
        });
    // Quitting has to find the worker inside the step, or there would be nothing to wait for.
    ASSERT_TRUE(Pump([&] { return inStep->load(); }));
    const auto before = std::chrono::steady_clock::now();
    engine::Application::RaiseQuit();
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_LT(waited, std::chrono::milliseconds(HttpClient::kStopWaitMs + 200));
    // The lower bound shows that quitting did wait for the worker. It relies on the step's 2 s
    // sleep being longer than kStopWaitMs; with a longer stop wait the step would end first.
    EXPECT_GE(waited, std::chrono::milliseconds(HttpClient::kStopWaitMs - 50));
    // The step records this before its long sleep, so it can be seen while the step is still
    // running.
    EXPECT_TRUE(Pump([&] { return sawStop->load(); })) << "the step was never told to stop";
    EXPECT_EQ(HttpClient::WorkerStopFlag(), nullptr);
    // The client starts again for the next request.
    HttpResponse r = Fetch(server.Url("/t"), {});
    // The step left behind may still be asleep at this point, and the new request must be answered
    // all the same.
    EXPECT_TRUE(r.ok) << r.error;
}

}  // namespace
