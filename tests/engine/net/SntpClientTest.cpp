/*
 * Checks the network time client in two ways: over real UDP against a responder thread on the
 * loopback address, and by handing prepared packets straight to the function that reads an answer.
 * In the first way the test picks how the responder behaves, sends a request and runs engine
 * frames until the callback fires. In the second, the send and receive times are passed in, so the
 * result can be compared exactly. Both start from the same well-formed 48-byte answer and then
 * spoil one thing in it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/SntpClient.h"

using engine::net::SntpClient;
using Clock = std::chrono::system_clock;

namespace {

// 2030-06-01 12:00:00 UTC as the NTP era-0 seconds the responder sends.
const Clock::time_point kServerTime = std::chrono::sys_days{std::chrono::year{2030} / 6 / 1} + std::chrono::hours(12);
// NTP counts from 1900 and the system clock from 1970; the constant is the number of seconds
// between them. For kServerTime that is 1906545600 + 2208988800 = 4115534400, which still fits in
// 32 bits. From 2036-02-07 06:28:16 on, the cast would wrap around to small numbers.
std::uint32_t NtpSeconds(Clock::time_point t) {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count() +
                                      2208988800LL);
}
// Writes the high byte first, as network packets need, whatever the byte order of the machine:
// 0x01020304 becomes 1, 2, 3, 4. Each assignment keeps only the low eight bits of the shifted
// value.
void Put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

// A good answer to `request`: version 4, server mode, stratum 2, receive and transmit at kServerTime.
std::vector<std::uint8_t> GoodAnswer(const std::uint8_t* request) {
    // Zero-filled, so the fraction halves of the stamps are zero and the times are whole seconds.
    std::vector<std::uint8_t> a(48, 0);
    // The byte packs two leap bits, three version bits and three mode bits: 4 << 3 | 4 is 0x24,
    // with the leap bits at 0, meaning no warning.
    a[0] = (4 << 3) | 4;
    a[1] = 2;
    // Copies the request's transmit stamp (bytes 40 to 47) into the originate field (24 to 31).
    // This echo is how the client can tell the answer belongs to its own request.
    std::memcpy(a.data() + 24, request + 40, 8);
    Put32(a.data() + 32, NtpSeconds(kServerTime));
    Put32(a.data() + 40, NtpSeconds(kServerTime));
    return a;
}

// A UDP time server on 127.0.0.1 whose answers the test chooses; every wait in it is bounded.
class LocalTimeServer {
public:
    enum class Mode { Good, Late, Short, OtherStamp, Silent };
    // Set by the test while the responder thread reads it, and the counter goes the other way, so
    // both are atomic.
    std::atomic<Mode> mode{Mode::Good};
    std::atomic<int> requests{0};

    LocalTimeServer() {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, so the system picks a free one and getsockname reads
        // it back. Test runs side by side therefore do not fight over a fixed port.
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        // Started last, when the socket and the port are set, because the thread uses the socket
        // at once.
        thread_ = std::thread([this] { loop(); });
    }
    // The order matters: the flag ends the loop, join waits for it, and only then is the socket
    // closed, so the thread never uses a closed descriptor.
    ~LocalTimeServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::uint16_t port = 0;

private:
    void loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // Waits at most 20 ms so that the loop comes back to look at stop_ even when no packet
            // arrives.
            if (poll(&p, 1, 20) <= 0) continue;
            std::uint8_t req[64];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = recvfrom(fd_, req, sizeof req, 0, reinterpret_cast<sockaddr*>(&from), &len);
            // GoodAnswer reads the request up to byte 47, so anything shorter is dropped before
            // it, and is not counted either.
            if (n < 48) continue;
            ++requests;
            std::vector<std::uint8_t> a = GoodAnswer(req);
            switch (mode.load()) {
                case Mode::Good:
                    break;
                case Mode::Late:
                    // Twice the 0.25 s that the client in the failure test waits, so this
                    // otherwise good answer comes too late.
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    break;
                case Mode::Short:
                    a.resize(20);
                    break;
                case Mode::OtherStamp:
                    // Flipping all the bits of one byte changes the echoed stamp whatever its
                    // value was.
                    a[24] ^= 0xff;
                    break;
                case Mode::Silent:
                    // Goes on with the while loop and so skips sendto; the request has already
                    // been counted.
                    continue;
            }
            sendto(fd_, a.data(), a.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class SntpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::net::NetworkTime::Reset();
        engine::net::NetworkTime::Install();
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        engine::net::NetworkTime::Reset();
    }
    template <class F>
    bool Pump(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Application::Frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    struct Got {
        bool ok;
        std::string error;
        Clock::time_point utc;
    };
    Got Ask(SntpClient& client) {
        std::optional<Got> got;
        client.GetUtcTime([&](bool ok, const std::string& e, Clock::time_point t) { got = Got{ok, e, t}; });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        return got.value_or(Got{false, "no answer at all", {}});
    }
    // The optional keeps "no connection" (false) apart from a callback that never came (empty),
    // which a plain bool would mix up.
    std::optional<bool> Check(SntpClient& client) {
        std::optional<bool> got;
        client.CheckConnection([&](bool c) { got = c; });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        return got;
    }

    LocalTimeServer server;
};

TEST_F(SntpClientTest, AGoodAnswerGivesTheServersTimeAndAConnection) {
    SntpClient client({"127.0.0.1", server.port, 1.0});
    const Got got = Ask(client);
    ASSERT_TRUE(got.ok) << got.error;
    // The answer stamps a fixed time: the time now is that plus half the way back.
    EXPECT_GE(got.utc, kServerTime);
    EXPECT_LT(got.utc - kServerTime, std::chrono::seconds(1));
    EXPECT_EQ(Check(client), std::optional<bool>(true));
    // One request for the time and one for the check: the connection check asks the server again
    // and does not reuse the earlier answer.
    EXPECT_EQ(server.requests, 2);
}

TEST_F(SntpClientTest, ALateSilentOrBadAnswerFailsWhenTheTimeIsUp) {
    const struct {
        LocalTimeServer::Mode mode;
        const char* error;
    } cases[] = {
        {LocalTimeServer::Mode::Late, "no answer from the time server 127.0.0.1:"},
        {LocalTimeServer::Mode::Silent, "no answer from the time server 127.0.0.1:"},
        {LocalTimeServer::Mode::Short, "shorter than 48"},
        {LocalTimeServer::Mode::OtherStamp, "an answer to another request"},
    };
    for (const auto& c : cases) {
        server.mode = c.mode;
        SntpClient client({"127.0.0.1", server.port, 0.25});
        const auto start = std::chrono::steady_clock::now();
        const Got got = Ask(client);
        EXPECT_FALSE(got.ok);
        EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
        // The timeout holds: not much past it, and a late answer is not taken.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_EQ(Check(client), std::optional<bool>(false));
    }
}

TEST_F(SntpClientTest, AClosedPortFailsAtOnce) {
    std::uint16_t closedPort;
    {
        // Its destructor runs at the end of this block, so the port was in use a moment ago and
        // now has nobody listening.
        LocalTimeServer gone;
        closedPort = gone.port;
    }
    SntpClient client({"127.0.0.1", closedPort, 3.0});
    const auto start = std::chrono::steady_clock::now();
    const Got got = Ask(client);
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.error.find("refused the request"), std::string::npos) << got.error;
    // Well under the client's 3 s timeout, which shows the refusal itself was reported and not the
    // wait running out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(SntpAnswer, OnlyAGoodServerAnswerToOurRequestCounts) {
    std::uint8_t request[48] = {};
    // Fills the stamp with differing bytes, 24, 31, 38 up to 73, so an echo read from the wrong
    // place would not match by chance.
    for (int i = 40; i < 48; ++i) request[i] = static_cast<std::uint8_t>(i * 7);
    const auto sent = kServerTime - std::chrono::milliseconds(100),
               received = kServerTime + std::chrono::milliseconds(100);
    // Each spoiler changes a fresh good answer. A refusal is stratum 0 with a four-letter code at
    // byte 12. Setting 0xC0 turns both leap bits on, which means the server's clock is not
    // synchronised, and leaves version and mode as they were.
    const struct {
        const char* what;
        void (*spoil)(std::vector<std::uint8_t>&);
        const char* error;  // empty: good
    } cases[] = {
        {"good", [](std::vector<std::uint8_t>&) {}, ""},
        {"version 3 is fine", [](std::vector<std::uint8_t>& a) { a[0] = (3 << 3) | 4; }, ""},
        {"client mode", [](std::vector<std::uint8_t>& a) { a[0] = (4 << 3) | 3; }, "not a server answer"},
        {"version 0", [](std::vector<std::uint8_t>& a) { a[0] = 4; }, "not a server answer"},
        {"refusal", [](std::vector<std::uint8_t>& a) { a[1] = 0, std::memcpy(a.data() + 12, "RATE", 4); },
         "refused (RATE)"},
        {"unsynchronised", [](std::vector<std::uint8_t>& a) { a[0] |= 0xC0; }, "not synchronised"},
        {"no time", [](std::vector<std::uint8_t>& a) { std::memset(a.data() + 40, 0, 8); }, "without a time"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> a = GoodAnswer(request);
        c.spoil(a);
        Clock::time_point utc;
        std::string why;
        const bool ok = SntpClient::ReadAnswer(a.data(), a.size(), request + 40, sent, received, utc, why);
        EXPECT_EQ(ok, *c.error == 0) << c.what << ": " << why;
        if (ok)
            // The two legs are even: the server stamped at the middle, the answer came 100 ms later.
            EXPECT_EQ(utc, kServerTime + std::chrono::milliseconds(100)) << c.what;
        else
            EXPECT_NE(why.find(c.error), std::string::npos) << c.what << ": " << why;
    }
}

// The 32-bit seconds wrap in 2036, so a stamp with the top bit clear is read as 2^32 seconds
// later. Here that gives 4294967296 - 2208988800 + 1000 = 2085979496 in Unix time. Sent and
// received are the same moment, so no travel time is added.
TEST(SntpAnswer, StampsAfter2036AreInTheNextEra) {
    std::uint8_t request[48] = {};
    std::vector<std::uint8_t> a = GoodAnswer(request);
    Put32(a.data() + 32, 0);
    Put32(a.data() + 40, 1000);  // top bit clear: 2036-02-07 06:28:16 + 1000 s
    const auto t = Clock::now();
    Clock::time_point utc;
    std::string why;
    ASSERT_TRUE(SntpClient::ReadAnswer(a.data(), a.size(), request + 40, t, t, utc, why)) << why;
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count(),
              4294967296LL - 2208988800LL + 1000);
}

}  // namespace
