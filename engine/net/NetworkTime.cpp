#include "engine/net/NetworkTime.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace engine::net {

namespace {
// Stands in until a real source is set, so callers always get their one answer.
class NoSource final : public NetworkTime {
public:
    void GetUtcTime(TimeHandler onAnswer) override {
        Post([onAnswer = std::move(onAnswer)] { onAnswer(false, "No network time source", {}); });
    }
    void CheckConnection(ConnectionHandler onAnswer) override {
        Post([onAnswer = std::move(onAnswer)] { onAnswer(false); });
    }
};

struct State {
    std::mutex lock;  // only the answer queue is shared with workers
    std::vector<std::function<void()>> answers;
    std::shared_ptr<NetworkTime> source;
};

State& S() {
    static State s;
    return s;
}

void drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> g(S().lock);
        due.swap(S().answers);
    }
    // Answers posted while these run wait for the next frame.
    for (auto& a : due) a();
}
}  // namespace

void NetworkTime::Set(std::shared_ptr<NetworkTime> source) {
    S().source = std::move(source);
}

std::shared_ptr<NetworkTime> NetworkTime::Get() {
    static const std::shared_ptr<NetworkTime> none = std::make_shared<NoSource>();
    return S().source ? S().source : none;
}

void NetworkTime::Post(std::function<void()> answer) {
    std::lock_guard<std::mutex> g(S().lock);
    S().answers.push_back(std::move(answer));
}

void NetworkTime::Install() {
    // Installing twice keeps one hook; an id cleared by ResetForTests is simply not found.
    static int hook = 0;
    Application::RemoveHook(hook);
    hook = Application::AddHook(Phase::Input, drain);
}

void NetworkTime::Reset() {
    {
        std::lock_guard<std::mutex> g(S().lock);
        S().answers.clear();
    }
    S().source.reset();
}

}  // namespace engine::net
