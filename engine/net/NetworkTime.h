// engine::net::NetworkTime: where the game asks for the current UTC time and whether a
// connection exists. Each request answers exactly once, on the main thread, in a later frame:
// a source (which may work on a worker thread) hands its answer to Post(), and the Input phase
// of the next frame runs it. Install() registers that phase hook; the program and test fixtures
// call it (again after Application::ResetForTests()).
//
// One source serves the process, set with Set(); with none set, every time request answers
// failure with "No network time source" and every connection check answers false.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

class NetworkTime {
public:
    // success; the error text (meaningful only when success is false); the UTC time.
    using TimeHandler =
        std::function<void(bool success, const std::string& error, std::chrono::system_clock::time_point utc)>;
    using ConnectionHandler = std::function<void(bool connected)>;

    virtual ~NetworkTime() = default;

    // Asks for the current UTC time; `onAnswer` runs once, on the main thread, through Post().
    virtual void GetUtcTime(TimeHandler onAnswer) = 0;
    // Asks whether the network can be reached; `onAnswer` runs once, on the main thread.
    virtual void CheckConnection(ConnectionHandler onAnswer) = 0;

    // The process's source; an empty pointer goes back to the built-in failing one.
    static void Set(std::shared_ptr<NetworkTime> source);
    // Never empty.
    static std::shared_ptr<NetworkTime> Get();

    // Queues an answer for the main thread; safe from any thread.
    static void Post(std::function<void()> answer);
    // Registers the hook that runs posted answers at the start of each frame.
    static void Install();
    // Drops queued answers and the set source (tests).
    static void Reset();
};

}  // namespace engine::net
