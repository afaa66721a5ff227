// Routines: C++20 coroutines owned by a component. A routine body is a function returning
// engine::Routine that awaits Wait(seconds) (scaled game time), WaitRealtime(seconds),
// NextFrame(), WaitUntil(predicate) or another Routine (which runs to its end first).
// Component::StartRoutine runs the body at once up to its first wait; after that the engine
// resumes it once a frame, after Update, when its wait is over. A routine ends when its body
// returns, when it is stopped by its handle, or when its object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
enum class WaitKind { None, Scaled, Realtime, Frame, Until };

// Shared by every frame of one running routine (the body and the routines it awaits).
struct RoutineState {
    std::coroutine_handle<> current;  // the innermost frame, resumed when the wait is over
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    long frame = 0;
    std::function<bool()> predicate;
    bool done = false;
    bool stopped = false;
    bool running = false;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.state->current = p.continuation;
                    return p.continuation;
                }
                p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Awaiting a routine from another runs it inside the caller's routine until it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        auto& p = h_.promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        p.state->current = h_;
        return h_;
    }
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// What StartRoutine returns: stop a routine with it, or ask whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    explicit operator bool() const { return running(); }
    const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time (held while the time scale is 0).
inline detail::WaitAwaiter Wait(double seconds) {
    return {detail::WaitKind::Scaled, seconds, {}};
}
// Waits `seconds` of real time, running on while the game is paused.
inline detail::WaitAwaiter WaitRealtime(double seconds) {
    return {detail::WaitKind::Realtime, seconds, {}};
}
// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {detail::WaitKind::Frame, 0, {}};
}
// Resumes in the first frame (from the next on) in which `pred` is true. GCC 12 destroys a lambda
// written inside the co_await expression twice, so one whose captures own something (a shared_ptr,
// a string) must be awaited through a named local: `auto until = WaitUntil(...); co_await until;`.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {detail::WaitKind::Until, 0, std::move(pred)};
}

}  // namespace engine
