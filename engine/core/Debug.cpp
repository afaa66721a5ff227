/*
 * Sends each diagnostic line to a console logger on stderr and then to the registered listeners.
 * Log, LogWarning and LogError all go through Write, which picks the logger's severity and
 * afterwards calls the listeners in the order they were added. The console threshold lives in the
 * logger alone, so a line it drops still reaches the listeners.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Listener {
    int id;
    std::function<void(LogLevel, const std::string&)> fn;
};
std::vector<Listener>& listeners() {
    static std::vector<Listener> l;
    return l;
}
// Pre-incremented by AddListener, so ids start at 1 and are not reused after a removal.
int nextId = 0;

spdlog::logger& logger() {
    // Built on first use, so logging works even during the static initialisation of other files.
    static std::shared_ptr<spdlog::logger> l = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto lg = std::make_shared<spdlog::logger>("tightlines", sink);
        lg->set_pattern("[%l] %v");
        lg->set_level(spdlog::level::warn);
        return lg;
    }();
    return *l;
}
}  // namespace

void Debug::Write(LogLevel level, const std::string& msg) {
    switch (level) {
        case LogLevel::Info:
            logger().info(msg);
            break;
        case LogLevel::Warning:
            logger().warn(msg);
            break;
        case LogLevel::Error:
            logger().error(msg);
            break;
    }
    // Copy: a listener may remove itself.
    auto ls = listeners();
    for (auto& l : ls) l.fn(level, msg);
}

void Debug::Log(const std::string& msg) {
    Write(LogLevel::Info, msg);
}
void Debug::LogWarning(const std::string& msg) {
    Write(LogLevel::Warning, msg);
}
void Debug::LogError(const std::string& msg) {
    Write(LogLevel::Error, msg);
}

void Debug::SetQuiet(bool quiet) {
    logger().set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

int Debug::AddListener(std::function<void(LogLevel, const std::string&)> fn) {
    listeners().push_back({++nextId, std::move(fn)});
    return nextId;
}

void Debug::RemoveListener(int id) {
    std::erase_if(listeners(), [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
