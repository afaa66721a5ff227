/*
 * Steps the engine frame by frame: Run pumps the platform's events, passes its time step to Frame
 * and presents the result, while Frame alternates Lifecycle passes with phase hooks. Hooks sit in
 * one list per phase plus a quit list and share an id counter, so one RemoveHook serves them all.
 * Quit merely sets a flag that ends the loop; RaiseQuit then tells the components and runs the
 * quit hooks, once. All state is static, so whatever is added here also needs a line in
 * ResetForTests if tests are to start fresh.
 */
#include "engine/core/Application.h"

#include <array>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {
struct Hook {
    int id;
    std::function<void()> fn;
};
std::array<std::vector<Hook>, static_cast<std::size_t>(Phase::Count)> hooks;
std::vector<Hook> quitHooks;
int nextHookId = 0;
bool quitRaised = false;

void runHooks(Phase p) {
    auto& list = hooks[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i].fn();
}

// Walks each scene depth first, parents before children. Components are gathered before f is
// called on them, so a callback that adds objects does not disturb the walk of that scene.
template <class F>
void forEachAwake(F&& f) {
    for (Scene* s : SceneManager::loadedScenes()) {
        std::vector<GameObject*> stack;
        // Pushed in reverse, because the stack hands back the last entry first; siblings thus come
        // out in their own order.
        for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
        std::vector<Component*> comps;
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // The children are not pushed either, so the whole branch is left out.
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components())
                if (c->awoken() && c->enabled()) comps.push_back(c.get());
            for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
        }
        for (Component* c : comps) f(c);
    }
}
}  // namespace

void Application::Init(const AppConfig& config) {
    dev_ = config.developmentBuild;
    identifier_ = config.identifier;
    Random::InitState(config.seed);
}

int Application::AddHook(Phase phase, std::function<void()> fn) {
    // Ids start at 1, so 0 never names a hook and can stand for none.
    hooks[static_cast<std::size_t>(phase)].push_back({++nextHookId, std::move(fn)});
    return nextHookId;
}

void Application::RemoveHook(int id) {
    for (auto& list : hooks) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
    std::erase_if(quitHooks, [id](const Hook& h) { return h.id == id; });
}

int Application::AddQuitHook(std::function<void()> fn) {
    quitHooks.push_back({++nextHookId, std::move(fn)});
    return nextHookId;
}

void Application::Frame(float realDelta) {
    Time::BeginFrame(realDelta);
    runHooks(Phase::Input);

    // Starts come before the fixed steps so that a component has had its Start by its first
    // FixedUpdate.
    Lifecycle::RunStarts();
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    // At most a third of a second of physics per frame, so a stall cannot snowball.
    int steps = 0;
    // The remainder carries over: 0.05 s at a step of 0.02 runs two steps and keeps 0.01. The
    // tolerance still counts a step that rounding has left a hair short.
    while (fixedAccumulator_ + Time::kTolerance >= step && steps < 17) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::SetInFixedStep(true);
        Lifecycle::RunFixedUpdate();
        runHooks(Phase::PhysicsStep);
        Time::SetInFixedStep(false);
        // A step may have created components; they get their Start before the next step.
        Lifecycle::RunStarts();
    }
    // Drops the time that did not fit: of 1 s accumulated at a step of 0.02, 17 steps use 0.34 s
    // and the rest is discarded.
    if (steps == 17) fixedAccumulator_ = 0.0;

    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    Lifecycle::RunRoutines();
    Lifecycle::RunInvokes();
    runHooks(Phase::Tweens);
    Lifecycle::RunLateUpdate();
    runHooks(Phase::UI);
    runHooks(Phase::Draw);

    // Destruction first, then a scene change (a finished async load is one).
    SceneManager::EndOfFrame();
    SceneManager::AdvanceAsync();
    Lifecycle::CompactLists();
    runHooks(Phase::EndOfFrame);
}

long Application::Run(Platform& platform, long maxFrames) {
    long frames = 0;
    while (!quitRequested_) {
        if (!platform.PumpEvents()) quitRequested_ = true;
        // Checked again after pumping, so a close request or a Quit() raised by an event ends the
        // loop without another frame.
        if (quitRequested_) break;
        Frame(platform.NextFrameTime());
        platform.Present();
        ++frames;
        // Leaving by the frame limit still goes through RaiseQuit below, but isQuitting() stays
        // false.
        if (maxFrames > 0 && frames >= maxFrames) break;
    }
    RaiseQuit();
    return frames;
}

void Application::SetPaused(bool paused) {
    // Set before the callbacks, so isPaused() already gives the new value inside them.
    paused_ = paused;
    forEachAwake([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Application::Quit() {
    quitRequested_ = true;
}

void Application::RaiseQuit() {
    if (quitRaised) return;
    // Set before the callbacks, so one that calls RaiseQuit itself returns at once instead of
    // recursing.
    quitRaised = true;
    forEachAwake([](Component* c) { c->OnApplicationQuit(); });
    for (auto& h : quitHooks) h.fn();
}

namespace {
// The scheme in lower case, or empty when the address has none.
std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    std::string s;
    if (colon == std::string::npos) return s;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // A scheme must begin with a letter, so "/a:b" has none, while "localhost:8080" yields
        // "localhost" and is refused by the caller.
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'H' (0x48) becomes 'h'
        // (0x68).
        s += static_cast<char>(letter ? c | 0x20 : c);
    }
    return s;
}
}  // namespace

bool Application::IsOpenableURL(const std::string& url, std::string* why) {
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https" && scheme != "market") {
        if (why)
            *why = scheme.empty() ? "it has no scheme" : "its scheme '" + scheme + "' is not http, https or market";
        return false;
    }
    for (const char ch : url) {
        // Plain char may be signed; without the cast, bytes of UTF-8 text above 0x7f would be
        // negative and count as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            if (why) *why = "it holds a space or a control character";
            return false;
        }
    }
    return true;
}

void Application::OpenURL(const std::string& url) {
    std::string why;
    if (!IsOpenableURL(url, &why)) {
        // The address itself is left out: it may hold anything.
        Debug::LogWarning("OpenURL: refused to open an address: " + why);
        return;
    }
    if (openUrlHandler)
        openUrlHandler(url);
    else
        Debug::Log("OpenURL " + url);
}

bool Application::SetFullscreen(bool on) {
    // The handler is tested first because calling an empty std::function throws.
    return fullscreenHandler && fullscreenHandler(on);
}

void Application::ResetForTests() {
    SceneManager::Reset();
    // Handlers from the previous test may point at its locals; modules subscribe again in Install().
    SceneManager::sceneLoaded.Clear();
    // The id counter is left running, so an id kept from an earlier test cannot remove a new hook.
    for (auto& list : hooks) list.clear();
    quitHooks.clear();
    Time::Reset();
    WallClock::UseSystemClock();
    Random::InitState(1);
    fixedAccumulator_ = 0.0;
    quitRequested_ = false;
    quitRaised = false;
    exitCode_ = 0;
    paused_ = false;
    dev_ = false;
    headless_ = false;
    openUrlHandler = nullptr;
    fullscreenHandler = nullptr;
}

}  // namespace engine
