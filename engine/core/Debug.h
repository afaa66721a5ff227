// The engine's debug log (spdlog underneath). Game diagnostics go here and nowhere else.
// Tests can listen to every line.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static void LogError(const std::string& msg);
    static void Write(LogLevel level, const std::string& msg);

    // Lines below Warning are dropped from the console when quiet (the default in headless runs).
    static void SetQuiet(bool quiet);
    // Every line, whatever the console shows; returns an id for RemoveListener.
    static int AddListener(std::function<void(LogLevel, const std::string&)> fn);
    static void RemoveListener(int id);
};

}  // namespace engine
