// engine::Tween: the handle of one running tween (made by the Tweens helpers). Settings chain
// (`Tweens::Move(t, to, 1).SetEase(Ease::Linear).OnComplete(fn)`) and apply to the tween itself,
// so a copy of the handle controls the same tween. An empty or finished handle ignores calls.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

// Restart jumps back to the start value at each new leg; Yoyo plays every second leg backwards.
enum class LoopType { Restart, Yoyo };

namespace detail {
// What a tween animates: reads its start value when it starts, then writes the value for an
// eased progress (0 = start, 1 = end; the Back curves go beyond).
struct TweenDriver {
    virtual ~TweenDriver() = default;
    virtual void Begin() = 0;
    virtual void Apply(float eased) = 0;
};

struct TweenCore {
    std::unique_ptr<TweenDriver> driver;
    Object* target = nullptr;
    std::shared_ptr<Life> life;  // the target's; a tween whose target is gone stops silently
    float duration = 0.f;
    float delayLeft = 0.f;
    float elapsed = 0.f;  // within the current leg
    int loops = 1;        // -1: endless
    int legsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool started = false;
    bool paused = false;
    bool killed = false;
    long createdFrame = 0;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    bool targetGone() const { return life && !life->alive; }
    bool active() const { return !killed && !targetGone(); }
};

// Advances a tween by `dt` seconds of its own clock; ends it (and runs OnComplete) after its
// last leg. Returns false once the tween is over.
bool StepTween(TweenCore& t, float dt);
// Jumps to the end value of the last leg, runs OnComplete and ends the tween.
void CompleteTween(TweenCore& t);
}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween SetEase(Ease ease);
    // `loops` legs in all (-1: endless); each leg lasts the tween's duration.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts; the start value is read when the delay is over.
    Tween SetDelay(float seconds);
    // With true the tween counts real time, so it runs on while the game is paused (UI).
    Tween SetUpdate(bool unscaledTime);
    // Runs once when the tween starts (after its delay), just after the start value was read
    // and before the first value is written.
    Tween OnStart(std::function<void()> fn);
    // Runs once when the last leg ends (never for endless loops, never when killed without
    // completing, never when the target was destroyed).
    Tween OnComplete(std::function<void()> fn);
    // Runs after each step that changed the value.
    Tween OnUpdate(std::function<void()> fn);

    // Stops the tween where it is; with complete = true it first jumps to its end value and
    // runs OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended, killed or orphaned, and not paused (a tween waiting out its delay plays).
    bool IsPlaying() const;
    // Not yet ended, killed or orphaned (paused counts as active).
    bool IsActive() const;
    float duration() const { return core_ ? core_->duration : 0.f; }
    Object* target() const { return core_ ? core_->target : nullptr; }

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
