#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

namespace detail {

namespace {
// Progress along the tween for `legPos` (0..1 of the current leg), played backwards on the odd
// legs of a yoyo.
float legProgress(const TweenCore& t, float legPos) {
    const bool backwards = t.loopType == LoopType::Yoyo && (t.legsDone % 2) == 1;
    return EaseValue(t.ease, backwards ? 1.f - legPos : legPos);
}

void begin(TweenCore& t) {
    if (t.started) return;
    t.started = true;
    t.driver->Begin();
    if (t.onStart) t.onStart();
}

void finish(TweenCore& t) {
    t.killed = true;
    // Move the callback out first: it may start another tween on the same target, and the
    // tween must read as over while it runs.
    auto done = std::move(t.onComplete);
    t.onComplete = nullptr;
    if (done) done();
}
}  // namespace

bool StepTween(TweenCore& t, float dt) {
    if (!t.active()) return false;
    if (t.paused) return true;
    if (t.delayLeft > 0.f) {
        if (dt < t.delayLeft) {
            t.delayLeft -= dt;
            return true;
        }
        dt -= t.delayLeft;
        t.delayLeft = 0.f;
    }
    begin(t);
    if (t.duration <= 0.f) {
        // A zero-length leg lands at once; endless ones play one leg a step so they cannot spin
        // here forever.
        const bool last = t.loops >= 0 && t.legsDone + 1 >= t.loops;
        t.driver->Apply(legProgress(t, 1.f));
        if (t.onUpdate) t.onUpdate();
        if (!t.active()) return false;
        if (last) {
            finish(t);
            return false;
        }
        ++t.legsDone;
        return true;
    }
    t.elapsed += dt;
    while (t.elapsed >= t.duration) {
        if (t.loops >= 0 && t.legsDone + 1 >= t.loops) {
            t.driver->Apply(legProgress(t, 1.f));
            if (t.onUpdate) t.onUpdate();
            if (!t.active()) return false;
            finish(t);
            return false;
        }
        t.elapsed -= t.duration;
        ++t.legsDone;
    }
    t.driver->Apply(legProgress(t, t.elapsed / t.duration));
    if (t.onUpdate) t.onUpdate();
    return t.active();
}

void CompleteTween(TweenCore& t) {
    if (!t.active()) return;
    begin(t);
    if (t.loops > 0) t.legsDone = t.loops - 1;
    t.driver->Apply(legProgress(t, 1.f));
    finish(t);
}

}  // namespace detail

Tween Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) core_->delayLeft = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_) return;
    if (complete)
        detail::CompleteTween(*core_);
    else
        core_->killed = true;
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

bool Tween::IsPlaying() const {
    return core_ && core_->active() && !core_->paused;
}

bool Tween::IsActive() const {
    return core_ && core_->active();
}

}  // namespace engine
