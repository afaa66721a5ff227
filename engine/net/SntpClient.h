// engine::net::SntpClient: the network-time source over SNTP (UDP). Each request sends one
// packet to the configured server and waits for its answer up to the timeout; the answer runs on
// the main thread through NetworkTime::Post. The connection check is the same exchange: true when
// the server answered in time.
//
// Only an answer from the server asked (the socket is connected to it) that carries back the
// random stamp of our request counts; anything else that arrives is ignored, and a request that
// got only such packets fails with the reason when its time is up. One worker thread serves
// every request of the client; destroying the client stops it without waiting for a slow name
// lookup.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/NetworkTime.h"

namespace engine::net {

class SntpClient final : public NetworkTime {
public:
    struct Options {
        std::string server;  // host name or address
        std::uint16_t port = 123;
        double timeoutSeconds = 3.0;
    };
    // Requests waiting at once; more answer failure at once.
    static constexpr int kMaxPending = 16;

    explicit SntpClient(Options options);
    ~SntpClient() override;

    void GetUtcTime(TimeHandler onAnswer) override;
    void CheckConnection(ConnectionHandler onAnswer) override;

    // The time an SNTP answer gives, or false with a reason when it is not a good answer to the
    // request stamped `stamp` (the 8 bytes our request carried in its transmit field). `sent` and
    // `received` are our clock at sending and at receiving.
    static bool ReadAnswer(const std::uint8_t* packet, std::size_t size, const std::uint8_t stamp[8],
                           std::chrono::system_clock::time_point sent, std::chrono::system_clock::time_point received,
                           std::chrono::system_clock::time_point& utc, std::string& why);

    struct Worker;

private:
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine::net
