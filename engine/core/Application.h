// engine::Application: the frame loop and its fixed order, the pause and quit hooks, the
// development-build flag and the bundle identifier. Engine modules (input, physics, tweens, UI,
// drawing) plug into the loop through phase hooks; a Platform backend drives it.
//
// One frame: input → fixed steps (FixedUpdate, physics step and its callbacks) for each 0.02 s
// of scaled time accumulated → Update → routines and delayed calls → tweens → LateUpdate → UI
// → drawing → end of frame (destruction queue, then a requested scene change).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class Phase {
    Input,        // sample the input sources
    PhysicsStep,  // after FixedUpdate, once per fixed step: step the world, then callbacks
    Tweens,       // after routines and delayed calls
    UI,           // after LateUpdate: layout and pointer events
    Draw,         // render the frame
    EndOfFrame,   // after destruction and scene change
    Count
};

struct AppConfig {
    std::uint64_t seed = 1;
    bool developmentBuild = false;
    std::string identifier = "com.tightlines.game";
};

// What drives the loop: a window, or the headless clock.
class Platform {
public:
    virtual ~Platform() = default;
    // Seconds since the previous frame (fixed in headless runs).
    virtual float NextFrameTime() = 0;
    // Feeds window and input events into the engine; false once the platform wants to close.
    virtual bool PumpEvents() = 0;
    virtual void Present() {}
};

class Application {
public:
    static void Init(const AppConfig& config);
    // Runs frames until Quit() or `maxFrames` (0: no limit); returns the frames run.
    static long Run(Platform& platform, long maxFrames = 0);
    // One frame of `realDelta` seconds, in the order above.
    static void Frame(float realDelta);

    static int AddHook(Phase phase, std::function<void()> fn);
    static void RemoveHook(int id);

    static bool isDevelopmentBuild() { return dev_; }
    static void setDevelopmentBuild(bool d) { dev_ = d; }
    static const std::string& identifier() { return identifier_; }
    static void setIdentifier(std::string id) { identifier_ = std::move(id); }
    static bool isHeadless() { return headless_; }
    static void setHeadless(bool h) { headless_ = h; }

    // Raises OnApplicationPause(paused) on every awake component (focus lost or minimised).
    static void SetPaused(bool paused);
    static bool isPaused() { return paused_; }
    // Ends the loop after this frame: OnApplicationQuit on every component, then onQuit hooks
    // (the store saves there).
    static void Quit();
    static bool isQuitting() { return quitRequested_; }
    static void RaiseQuit();
    // What the program exits with: 0 unless something that failed set a code (the first one set
    // is kept, so the cause is not hidden by what followed from it).
    static void SetExitCode(int code) {
        if (exitCode_ == 0) exitCode_ = code;
    }
    static int exitCode() { return exitCode_; }

    // Opens an address with the system; the platform backend installs the handler. Only http,
    // https and market (store) addresses are opened; anything else is refused with one log line
    // and never reaches the handler.
    static void OpenURL(const std::string& url);
    // Whether OpenURL would pass `url` on; `why` says what is wrong with it otherwise.
    static bool IsOpenableURL(const std::string& url, std::string* why = nullptr);
    static inline std::function<void(const std::string&)> openUrlHandler;
    // Switches the window between full screen and a window; the windowed backend installs the
    // handler. False when there is no window (headless, tests) or the system refused.
    static bool SetFullscreen(bool on);
    static inline std::function<bool(bool)> fullscreenHandler;
    // Run after OnApplicationQuit (the store's save).
    static int AddQuitHook(std::function<void()> fn);

    // Back to a fresh state between tests: scenes, time, hooks, queues and sceneLoaded handlers.
    static void ResetForTests();

private:
    static inline bool dev_ = false;
    static inline bool headless_ = false;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline std::string identifier_ = "com.tightlines.game";
    static inline double fixedAccumulator_ = 0.0;
};

}  // namespace engine
