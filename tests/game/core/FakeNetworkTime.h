// A network-time source for tests: answers each request a set number of frames later, with a
// fixed UTC time or a fixed failure, and counts the requests.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/net/NetworkTime.h"

class FakeNetworkTime : public engine::net::NetworkTime {
public:
    // Answers come this many frames after the request (at least 1).
    int delayFrames = 2;
    bool reachable = true;
    std::string error = "Network is unreachable";
    std::chrono::system_clock::time_point utc = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                                                std::chrono::hours(9) + std::chrono::minutes(17) +
                                                std::chrono::seconds(34);
    int timeRequests = 0;
    int connectionRequests = 0;

    // Call after engine::ResetEngineForTests(), beside NetworkTime::Install().
    void Install() {
        engine::Application::AddHook(engine::Phase::Input, [this] { tick(); });
    }

    void GetUtcTime(TimeHandler onAnswer) override {
        ++timeRequests;
        const bool ok = reachable;
        const std::string err = ok ? "" : error;
        const auto t = utc;
        later([onAnswer, ok, err, t] { onAnswer(ok, err, t); });
    }
    void CheckConnection(ConnectionHandler onAnswer) override {
        ++connectionRequests;
        const bool ok = reachable;
        later([onAnswer, ok] { onAnswer(ok); });
    }

private:
    struct Pending {
        int frames;
        std::function<void()> answer;
    };
    void later(std::function<void()> answer) { pending_.push_back({delayFrames, std::move(answer)}); }
    void tick() {
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (--it->frames <= 0) {
                Post(std::move(it->answer));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::vector<Pending> pending_;
};
