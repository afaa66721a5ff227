#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/StoreWebPage.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/sdl/SdlEventTranslator.h"
#include "engine/platform/sdl/SdlGamepads.h"
#include "engine/render/Renderer.h"

namespace engine {

SdlPlatform::SdlPlatform()
    : renderer_(std::make_unique<GlRenderer>()),
      translator_(std::make_unique<SdlEventTranslator>()),
      gamepads_(std::make_unique<SdlGamepads>()) {}
// Close checks each handle before releasing it, so this also holds when Open failed, was never
// called, or Close has already run.
SdlPlatform::~SdlPlatform() {
    Close();
}

namespace {

// True for whatever stat can find, be it file, directory or socket; an empty path counts as
// missing.
bool exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// An unset variable and an empty one read the same, so callers need only test for empty.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A display server to talk to: an X display, a Wayland socket, or a driver the user chose.
// Asking SDL to probe without one makes the Wayland client library print its own complaint.
bool displayPlausible() {
    if (!env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty() || !env("SDL_VIDEODRIVER").empty()) return true;
    // With WAYLAND_DISPLAY unset, Wayland clients fall back to the socket wayland-0 in the runtime
    // directory, so that one is looked for.
    const std::string runtime = env("XDG_RUNTIME_DIR");
    return !runtime.empty() && exists(runtime + "/wayland-0");
}

// A sound server's socket or a sound card; without any, the audio libraries only print errors
// on their way to failing.
bool soundPlausible() {
    if (!env("SDL_AUDIODRIVER").empty() || !env("PULSE_SERVER").empty() || exists("/dev/snd")) return true;
    const std::string runtime = env("XDG_RUNTIME_DIR");
    return !runtime.empty() && (exists(runtime + "/pulse/native") || exists(runtime + "/pipewire-0"));
}

}  // namespace

bool SdlPlatform::Open(const SdlOptions& options, std::string* why) {
    options_ = options;
    if (!displayPlausible()) {
        if (why) *why = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
        return false;
    }
    // SDL reads these from the environment (not as hints) when the video driver starts; one the
    // user set is left as it is.
    if (!options.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (why) *why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // Without a display SDL may still start a driver that draws nowhere; that is no window either.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        if (why) *why = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)";
        SDL_Quit();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Shares the depth buffer's 32 bits: the water marks its pixels in it for the sky to skip.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        if (why) *why = std::string("the window could not open (") + SDL_GetError() + ")";
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
    const auto iconBytes = static_cast<std::size_t>(options.iconSize) * options.iconSize * 4;
    if (options.iconSize > 0 && options.iconRgba.size() == iconBytes) {
        // SDL copies the pixels; the surface only borrows them for the call.
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(options.iconRgba.data()),
                                                                   options.iconSize, options.iconSize, 32,
                                                                   options.iconSize * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (why) *why = std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Measurements must not wait for the display.
    SDL_GL_SetSwapInterval(options.vsync && options.benchFrames == 0 ? 1 : 0);
    std::string err;
    if (!renderer_->Init(&err)) {
        if (why) *why = "the renderer could not start: " + err;
        Close();
        return false;
    }
    rendererReady_ = true;
    updateSize();
    Input::AddSource(&input_);
    // A desktop has no store app: store addresses open the store's web pages.
    Application::openUrlHandler = [](const std::string& url) {
        const std::string target = net::StoreWebPage::ForDesktop(url);
        if (target.empty()) {
            Debug::LogWarning("could not open " + url + ": no web page is set for this store address");
            return;
        }
        if (SDL_OpenURL(target.c_str()) != 0) Debug::LogWarning("could not open " + target + ": " + SDL_GetError());
    };
    Application::fullscreenHandler = [this](bool on) { return SetFullscreen(on); };
    openAudio();
    gamepads_->Init();
    fixedFrameTime_ = options.fixedFrameTime;
    framePeriod_ = capPeriod();
    windowedW_ = options.width;
    windowedH_ = options.height;
    lastFrame_ = Clock::now();
    return true;
}

// Each failure logs a warning and leaves audioDevice_ at 0, which Close reads as nothing to close.
void SdlPlatform::openAudio() {
    if (!soundPlausible()) {
        Debug::LogWarning("no audio device, running silent (no sound card or sound server found)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("no audio device, running silent (") + SDL_GetError() + ")");
        return;
    }
    // Asks for stereo float at 48 kHz in blocks of 1024 frames, about 21 ms of sound per callback.
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // Runs on SDL's audio thread, not the game's. `len` is in bytes and a stereo float frame takes
    // 8, so 8192 bytes ask for 1024 frames.
    want.callback = [](void*, Uint8* stream, int len) {
        AudioMixer::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * 2));
    };
    // Only the sample rate may differ from the request; SDL converts the rest, so the callback's
    // cast to stereo floats holds. The mixer is therefore given have.freq, not want.freq.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!audioDevice_) {
        Debug::LogWarning(std::string("no audio device, running silent (") + SDL_GetError() + ")");
        return;
    }
    AudioMixer::AttachOutput(have.freq);
    // SDL opens devices paused. Starting it only now means the mixer knows its rate before the
    // first callback.
    SDL_PauseAudioDevice(audioDevice_, 0);
}

// Takes things down roughly in reverse of Open. Each handle is reset once released, so a repeated
// call skips it.
void SdlPlatform::Close() {
    gamepads_->Shutdown();
    if (audioDevice_) {
        // Closed before the mixer is detached, so no callback is still mixing when DetachOutput
        // runs.
        SDL_CloseAudioDevice(audioDevice_);
        AudioMixer::DetachOutput();
        audioDevice_ = 0;
    }
    if (window_ || context_) {
        Input::RemoveSource(&input_);
        Application::fullscreenHandler = nullptr;
    }
    // The renderer frees its GL objects, so it must go while the context still exists.
    if (rendererReady_) {
        renderer_->Shutdown();
        rendererReady_ = false;
    }
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        // Tied to the window, so SDL is quit once per successful window creation.
        SDL_Quit();
    }
}

bool SdlPlatform::SetFullscreen(bool on) {
    if (!window_) return false;
    const bool wasFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on == wasFull) return true;
    if (on) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning(std::string("could not switch full screen: ") + SDL_GetError());
        return false;
    }
    // Without a window manager nothing gives the window its old size back.
    if (!on && windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
    updateSize();
    // Full screen may be on another display, at another rate.
    framePeriod_ = capPeriod();
    return true;
}

// The one place sizes are read. Input positions and drawing both depend on pixelW_ and pixelH_, so
// changes to the window's size should end with a call here.
void SdlPlatform::updateSize() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Where no window manager keeps the minimum size (a bare X server), keep it here.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) && (ww < options_.minWidth || wh < options_.minHeight)) {
        // Each side is raised on its own: 500x800 with a 640x480 minimum becomes 640x800. The size
        // is then read back, since the system may grant something else.
        SDL_SetWindowSize(window_, std::max(ww, options_.minWidth), std::max(wh, options_.minHeight));
        SDL_GetWindowSize(window_, &ww, &wh);
    }
    SDL_GL_GetDrawableSize(window_, &pixelW_, &pixelH_);
    translator_->SetWindowSize(ww, wh, pixelW_, pixelH_);
    // Present calls this every frame, so Screen is told only of real changes.
    if (pixelW_ != Screen::width() || pixelH_ != Screen::height()) Screen::SetSize(pixelW_, pixelH_);
}

std::chrono::steady_clock::duration SdlPlatform::capPeriod() const {
    if (!options_.frameCap || options_.benchFrames > 0 || options_.fixedFrameTime > 0.f) return {};
    int hz = 0;
    SDL_DisplayMode mode;
    if (const int display = SDL_GetWindowDisplayIndex(window_);
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
        hz = mode.refresh_rate;
    if (hz <= 0) hz = 60;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

void SdlPlatform::waitForFrameSlot() {
    if (framePeriod_ == Clock::duration::zero()) return;
    const auto now = Clock::now();
    // Slots a period apart; a frame that ran late starts the count again rather than letting the
    // next ones hurry to catch up.
    if (now < nextFrameAt_) {
        std::this_thread::sleep_until(nextFrameAt_);
        nextFrameAt_ += framePeriod_;
    } else {
        nextFrameAt_ = now + framePeriod_;
    }
}

// A fixed frame time wins over the clock. Otherwise the measured step is kept within 0.1 ms to 100
// ms, so a two-second stall advances the game by 0.1 s and no step is zero.
float SdlPlatform::NextFrameTime() {
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    if (fixedFrameTime_ > 0.f) return fixedFrameTime_;
    // A stall (a dragged window, a debugger) must not turn into one huge step.
    return static_cast<float>(std::clamp(dt, 1e-4, 0.1));
}

// Empties SDL's queue and returns false once a quit has been seen; quit_ is not reset here, so
// later calls return false too.
bool SdlPlatform::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Controllers get the first look, and what they take never reaches the translator.
        // padEvents_ is a reused buffer and must be emptied after each event, or its contents
        // would be pushed again.
        if (gamepads_->Handle(e, padEvents_)) {
            for (const InputEvent& ev : padEvents_) input_.Push(ev);
            padEvents_.clear();
            continue;
        }
        const PlatformAction a = translator_->Translate(e);
        switch (a.kind) {
            case PlatformAction::Kind::Input:
                // F3 toggles the statistics line in development builds, and the key still goes on
                // to the game.
                if (a.input.type == InputEvent::Type::KeyDown && a.input.key == KeyCode::F3 &&
                    Application::isDevelopmentBuild())
                    Renderer::setShowFrameStats(!Renderer::showFrameStats());
                input_.Push(a.input);
                break;
            case PlatformAction::Kind::Pause:
            case PlatformAction::Kind::Resume: {
                const bool pause = a.kind == PlatformAction::Kind::Pause;
                // Focus loss and minimising both pause; the game hears it once.
                if (pause != paused_) {
                    paused_ = pause;
                    Application::SetPaused(pause);
                }
                break;
            }
            case PlatformAction::Kind::Resize:
                updateSize();
                break;
            case PlatformAction::Kind::Quit:
                quit_ = true;
                Application::Quit();
                break;
            case PlatformAction::Kind::None:
                break;
        }
    }
    return !quit_;
}

void SdlPlatform::Present() {
    if (!rendererReady_) return;
    updateSize();
    const bool dev = Application::isDevelopmentBuild();
    const bool measuring = options_.benchFrames > 0 && presented_ > 0 && Time::time() >= options_.benchAfter;
    const bool passBench = measuring && options_.benchPasses && !options_.floor;
    if (passBench) {
        // Turns go round frame by frame, so a busy machine slows every case alike.
        passTurn_ = (passTurn_ + 1) % (kRenderPassCount + 1);
        for (int p = 0; p < kRenderPassCount; ++p)
            Renderer::SetPassEnabled(static_cast<RenderPass>(p), passTurn_ != p + 1);
    }
    if (options_.floor) {
        renderer_->RenderFloor(pixelW_, pixelH_);
    } else {
        renderer_->setStatsLine(dev && Renderer::showFrameStats() && statsShownAt_ > 0.0
                                   ? [this] {
                                         char buf[64];
                                         std::snprintf(buf, sizeof buf, "%.1f ms  %.0f fps", statsAccum_,
                                                       statsAccum_ > 0 ? 1000.0 / statsAccum_ : 0.0);
                                         return std::string(buf);
                                     }()
                                   : std::string());
        renderer_->RenderFrame(pixelW_, pixelH_);
    }

    if (!options_.screenshotPath.empty() && !screenshotDone_ && Time::time() >= options_.screenshotAfter) {
        screenshotDone_ = true;
        const auto px = renderer_->ReadPixels(pixelW_, pixelH_);
        if (stbi_write_png(options_.screenshotPath.c_str(), pixelW_, pixelH_, 4, px.data(), pixelW_ * 4))
            std::printf("screenshot written to %s\n", options_.screenshotPath.c_str());
        else {
            std::fprintf(stderr, "tightlines: could not write the screenshot to %s\n", options_.screenshotPath.c_str());
            Application::SetExitCode(1);
        }
        Application::Quit();
    }

    SDL_GL_SwapWindow(window_);
    const auto now = Clock::now();
    // The first frame is the first that shows something: a start-up scene with nothing to draw
    // (the built-in player's boot) puts only the clear colour on the screen.
    if (!shownFirst_ && (options_.floor || drewSomething())) {
        shownFirst_ = true;
        const double ms = std::chrono::duration<double, std::milli>(now - options_.processStart).count();
        if (options_.benchFrames > 0) {
            if (presented_ > 0)
                std::printf("first frame: %.1f ms after start (after %ld blank)\n", ms, presented_);
            else
                std::printf("first frame: %.1f ms after start\n", ms);
        }
    }
    if (presented_ > 0) {
        const double ms = std::chrono::duration<double, std::milli>(now - lastPresent_).count();
        if (passBench) {
            passMs_.resize(kRenderPassCount + 1);
            passMs_[static_cast<std::size_t>(passTurn_)].push_back(ms);
            if (passTurn_ == 0)
                for (std::size_t p = 0; p < passTris_.size(); ++p) {
                    passTris_[p] += static_cast<double>(renderer_->trianglesSent()[p]);
                    passDraws_[p] += static_cast<double>(renderer_->drawCalls()[p]);
                }
            if (static_cast<int>(passMs_.back().size()) >= options_.benchFrames) finishPassBench();
        } else if (measuring) {
            frameMs_.push_back(ms);
            if (static_cast<int>(frameMs_.size()) >= options_.benchFrames) finishBench();
        }
        // The development line shows the mean over about half a second.
        statsSum_ += ms;
        ++statsFrames_;
        if (Time::unscaledTime() - statsShownAt_ >= 0.5) {
            statsAccum_ = statsSum_ / statsFrames_;
            statsSum_ = 0.0;
            statsFrames_ = 0;
            statsShownAt_ = Time::unscaledTime();
        }
    }
    lastPresent_ = now;
    ++presented_;
    // Once the first frame is up, bake the glyphs later screens will want: one short hitch now
    // instead of one on each screen that shows a new letter.
    if (presented_ == 1 && !options_.floor) renderer_->PrepareCommonGlyphs();
    waitForFrameSlot();
}

// Looks at the renderer's triangle counts per pass; a frame that only cleared the screen has none.
bool SdlPlatform::drewSomething() const {
    for (const long n : renderer_->trianglesSent())
        if (n > 0) return true;
    return false;
}

namespace {
// The quicker quarter's edge: other programs on the machine only ever add to a frame, so this
// moves less with their load than the median does.
double lowerQuartile(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    // The index rounds down: with 8 sorted times it is 2, the third quickest. With fewer than 4 it
    // is the quickest.
    return v[v.size() / 4];
}
}  // namespace

// Works out each pass's cost by leaving it out: if frames take 10.0 ms with every pass and 8.5 ms
// without one, that pass costs 1.5 ms, or 15 %.
void SdlPlatform::finishPassBench() {
    const double all = lowerQuartile(passMs_[0]);
    std::printf("pass shares: lower quartile of %zu frames each at %dx%d%s%s; every pass on %.2f ms\n",
                passMs_[0].size(), pixelW_, pixelH_, options_.benchLabel.empty() ? "" : ", ",
                options_.benchLabel.c_str(), all);
    double sum = 0.0;
    for (int p = 0; p < kRenderPassCount; ++p) {
        const double without = lowerQuartile(passMs_[static_cast<std::size_t>(p) + 1]);
        // Two separate measurements are subtracted, so a very cheap pass can come out slightly
        // negative through noise.
        const double cost = all - without;
        sum += cost;
        // Keeps the averages below from dividing by zero if turn 0 has no frames.
        const double frames = std::max<double>(static_cast<double>(passMs_[0].size()), 1.0);
        std::printf("pass %-10s %6.2f ms %6.1f %%  (%.2f ms without it; %.0f triangles in %.0f draws)\n",
                    Renderer::PassName(static_cast<RenderPass>(p)), cost, all > 0.0 ? 100.0 * cost / all : 0.0, without,
                    passTris_[static_cast<std::size_t>(p)] / frames, passDraws_[static_cast<std::size_t>(p)] / frames);
    }
    // Whatever the single passes do not account for, so the printed shares add up to the whole.
    std::printf("pass %-10s %6.2f ms %6.1f %%  (clear, swap, the game's own work)\n", "rest", all - sum,
                all > 0.0 ? 100.0 * (all - sum) / all : 0.0);
    // The last turn may have left a pass switched off, and the setting lives in Renderer, beyond
    // this benchmark.
    for (int p = 0; p < kRenderPassCount; ++p) Renderer::SetPassEnabled(static_cast<RenderPass>(p), true);
    std::fflush(stdout);
    Application::Quit();
}

// Called right after a frame time was added, so the list is not empty; size() - 1 and back() below
// rely on that.
void SdlPlatform::finishBench() {
    std::vector<double> v = frameMs_;
    std::sort(v.begin(), v.end());
    // Picks the nearest recorded frame and does not interpolate. For 100 frames the median is
    // index 0.5 * 99 + 0.5 = 50, and p90 is 89.6 cut to 89.
    auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))]; };
    std::printf("frames: %zu  median %.2f ms  p90 %.2f ms  max %.2f ms  (%dx%d%s%s)\n", v.size(), at(0.5), at(0.9),
                v.back(), pixelW_, pixelH_, options_.benchLabel.empty() ? "" : ", ", options_.benchLabel.c_str());
    std::fflush(stdout);
    Application::Quit();
}

}  // namespace engine
