// engine::SdlPlatform: the windowed backend: an SDL2 window with an OpenGL ES 3.0 context, its
// events fed to the input layer and the application (pause on focus loss or minimise, quit on
// close), the GL renderer presenting each frame, the audio device, screenshots and frame-time
// measurement. Open() fails, with a reason, when there is no display or no GL ES 3.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/QueuedInput.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

// SDL and GL stay in the implementation file: the program that opens a window sees neither.
class GlRenderer;
class SdlEventTranslator;
class SdlGamepads;

struct SdlOptions {
    int width = 1280;
    int height = 720;
    // The smallest the window may be made, where the game's screens still read; a smaller size
    // asked for grows to it.
    int minWidth = 640;
    int minHeight = 360;
    bool fullscreen = false;
    bool vsync = true;
    // At most as many frames a second as the display shows (60 where its rate cannot be read),
    // sleeping between them: a faster frame is never seen, only paid for. Measurements and runs
    // in fixed steps, which do not follow the clock, go as fast as they can all the same.
    bool frameCap = true;
    std::string title = "Tight Lines";
    // The window's class (X11) and application id (Wayland): the desktop entry's id, so a dock or
    // task bar ties the window to the entry's name and icon. Empty: SDL's own (the program's name).
    std::string appId;
    // The window's own icon, square RGBA rows top first (size x size x 4 bytes); none when empty.
    std::vector<unsigned char> iconRgba;
    int iconSize = 0;
    // Draw only the comparison floor (clear, one textured quad) instead of the scene.
    bool floor = false;
    // Write the frame to this PNG once `screenshotAfter` seconds of game time have passed, then quit.
    std::string screenshotPath;
    float screenshotAfter = 0.f;
    // Measure this many frames after the first, print the figures and quit (0: off).
    int benchFrames = 0;
    std::string benchLabel;
    // With benchFrames: draw the frames in turn with every pass on and with each pass off, this
    // many frames of each, and print what each pass costs.
    bool benchPasses = false;
    // With benchFrames: seconds of game time before the measured frames start (the first frame's
    // time is printed all the same).
    float benchAfter = 0.f;
    // Game seconds per frame whatever the clock says (0: follow the clock). A fixed step makes a
    // windowed run repeat itself frame for frame, for screenshots that must show one moment.
    float fixedFrameTime = 0.f;
    std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
};

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // Opens the window, the GL context and the audio device; false with `why` set when no window
    // can be had. Without an audio device the game runs silent (one log line).
    bool Open(const SdlOptions& options, std::string* why);
    void Close();
    // Switches the open window between full screen (the desktop's size) and a window; the new
    // drawing size reaches Screen at once. False, with one log line, when the system refuses.
    // While the window is open, Application::SetFullscreen comes here.
    bool SetFullscreen(bool on);

    float NextFrameTime() override;
    bool PumpEvents() override;
    void Present() override;

private:
    void updateSize();
    // The shortest time between two frames under the cap (zero without one).
    std::chrono::steady_clock::duration capPeriod() const;
    void waitForFrameSlot();
    void finishBench();
    void finishPassBench();
    void openAudio();
    bool drewSomething() const;

    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned audioDevice_ = 0;
    std::unique_ptr<GlRenderer> renderer_;
    bool rendererReady_ = false;
    std::unique_ptr<SdlEventTranslator> translator_;
    std::unique_ptr<SdlGamepads> gamepads_;
    std::vector<InputEvent> padEvents_;
    QueuedInput input_;
    int pixelW_ = 0, pixelH_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    bool screenshotDone_ = false;

    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame_{};
    float fixedFrameTime_ = 0.f;
    int windowedW_ = 0, windowedH_ = 0;  // the window's size before it went full screen
    Clock::time_point lastPresent_{};
    Clock::duration framePeriod_{};  // zero: no cap
    Clock::time_point nextFrameAt_{};
    long presented_ = 0;
    bool shownFirst_ = false;
    std::vector<double> frameMs_;
    // Pass-share measurement: frame times with every pass on (first) and with each pass off.
    std::vector<std::vector<double>> passMs_;
    // Triangles and draw calls each pass sent, summed over the frames drawn with every pass on.
    std::array<double, kRenderPassCount> passTris_{}, passDraws_{};
    int passTurn_ = kRenderPassCount;  // which of those the frame being drawn is
    double statsAccum_ = 0.0;          // the mean frame time shown
    double statsSum_ = 0.0;
    int statsFrames_ = 0;
    double statsShownAt_ = 0.0;
};

}  // namespace engine
