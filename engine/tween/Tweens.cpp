/*
 * Each maker wraps a getter, a setter and a mixing function in a driver and hands it to Add(),
 * which puts a new core on one file-wide list and returns a handle to the same core. Step() walks
 * that list once per run, lets detail::StepTween advance each core, then drops those no longer
 * active. The kill functions only flag or complete cores and leave the removal to the next Step().
 * Callbacks may start, kill or reset tweens in the middle of either walk, so the loops work on
 * copies or fixed bounds. Install() must have run for the hook to call Step().
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Shared with the handles given out, so a core outlives its place in this list for as long as a
// handle or a running loop holds it.
std::vector<std::shared_ptr<detail::TweenCore>> tweens;
// The hook made by the latest Install(), kept so that the next one can remove it.
int hookId = 0;

// A value of type T read by `get` at the start and written by `set` for each eased progress.
template <class T, class Get, class Set, class Mix>
class ValueDriver final : public detail::TweenDriver {
public:
    ValueDriver(Get get, Set set, T to, Mix mix)
        : get_(std::move(get)), set_(std::move(set)), to_(to), mix_(std::move(mix)) {}
    // The start is read here and not in the constructor, so changes made to the value between
    // creation and start are respected.
    void Begin() override { from_ = get_(); }
    // Mixes from the stored start, not from the current value, so rounding does not add up over
    // the steps, and whatever else wrote the value in between is overwritten.
    void Apply(float eased) override { set_(mix_(from_, to_, eased)); }

private:
    Get get_;
    Set set_;
    T from_{};
    T to_;
    Mix mix_;
};

// T has to be named by the caller, as it fixes the type of both ends; the other types are deduced
// from the arguments.
template <class T, class Get, class Set, class Mix>
std::unique_ptr<detail::TweenDriver> makeDriver(Get get, Set set, T to, Mix mix) {
    return std::make_unique<ValueDriver<T, Get, Set, Mix>>(std::move(get), std::move(set), to, std::move(mix));
}

// Overshooting easings (Back) need the mixes to run past both ends.
float mixFloat(float a, float b, float t) {
    // No clamp on t: from 2 to 6 with t = 1.1 gives 6.4, past the goal.
    return a + (b - a) * t;
}
Vector3 mixVector(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
// q and -q are the same rotation, so b is negated when the dot product is negative and the turn
// takes the shorter arc. Normalising keeps the result of unit length.
Quaternion mixRotation(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, glm::dot(a, b) < 0.f ? -b : b, t));
}

// The goal angles moved to within half a turn of the start, per axis, so the turn is short.
Vector3 nearAngles(const Vector3& from, const Vector3& to) {
    // From 350 to 10 the difference is +20, so the goal becomes 370 and halfway is 360; mixing
    // straight to 10 would swing back through 180.
    return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
            from.z + Mathf::DeltaAngle(from.z, to.z)};
}

// Separate from ValueDriver because the goal depends on the start angles, which are known only in
// Begin().
class EulerDriver final : public detail::TweenDriver {
public:
    EulerDriver(Transform* t, const Vector3& to, bool local) : t_(t), to_(to), local_(local) {}
    void Begin() override {
        from_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
        // to_ keeps the angles as asked for, so another Begin() from a different start works out
        // its own goal.
        goal_ = nearAngles(from_, to_);
    }
    void Apply(float eased) override {
        const Vector3 e = mixVector(from_, goal_, eased);
        if (local_)
            t_->setLocalEulerAngles(e);
        else
            t_->setEulerAngles(e);
    }

private:
    Transform* t_;
    Vector3 to_, from_{}, goal_{};
    bool local_;
};

// True if the tween belongs to `target` itself or to a component of it. Tweens without a target
// match nothing, not even a null `target`.
bool matches(const detail::TweenCore& t, const Object* target) {
    if (!t.target || !target) return false;
    if (t.target == target) return true;
    // Killing a game object's tweens takes those of its components (its transform's) too.
    if (t.life && !t.life->alive) return false;
    // The cast reads the target object, so it must stay behind the life check: the pointer may be
    // stale once the object is destroyed.
    if (const auto* c = dynamic_cast<const Component*>(t.target)) return c->gameObject() == target;
    return false;
}

template <class Get, class Set>
Tween floatTween(Transform* t, Get get, Set set, float to, float duration) {
    if (!t) return {};
    return Tweens::To(std::move(get), std::move(set), to, duration, t);
}

}  // namespace

// Removing the earlier hook keeps a second Install() from stepping every tween twice a frame.
void Tweens::Install() {
    Reset();
    Application::RemoveHook(hookId);
    hookId = Application::AddHook(Phase::Tweens, [] { Step(); });
}

void Tweens::Reset() {
    // Handles and a Step() in progress may still hold these cores, so clearing the list alone
    // would not tell them that the tween has ended.
    for (auto& t : tweens) t->killed = true;
    tweens.clear();
}

void Tweens::Step() {
    const long frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // Callbacks may start or kill tweens: new ones wait for the next step, killed ones drop out.
    const std::size_t n = tweens.size();
    for (std::size_t i = 0; i < n && i < tweens.size(); ++i) {  // a callback may Reset() the list
        // A copy of the pointer, not a reference: a callback that adds a tween may reallocate the
        // vector, and Reset() empties it.
        const auto t = tweens[i];
        // This frame's delta covers time from before the tween was made.
        if (t->createdFrame == frame) continue;
        detail::StepTween(*t, t->unscaled ? real : scaled);
    }
    // Done after the loop, so that indices stay valid while callbacks run.
    std::erase_if(tweens, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->active(); });
}

// The one way onto the list. A negative or NaN duration becomes 0, and without a target the life
// flag stays unset, so Kill(target) cannot reach the tween but KillAll() can.
Tween Tweens::Add(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target) {
    auto core = std::make_shared<detail::TweenCore>();
    core->driver = std::move(driver);
    core->duration = duration > 0.f ? duration : 0.f;
    core->target = target;
    if (target) core->life = target->life();
    core->createdFrame = Time::frameCount();
    // The list gets its own share before the handle takes the other, so the tween runs on even if
    // the caller drops the handle.
    tweens.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* target) {
    // Calling an empty std::function throws, so it is turned away here with an empty handle
    // instead of failing in a later step.
    if (!get || !set) return {};
    return Add(makeDriver<float>(std::move(get), std::move(set), to, mixFloat), duration, target);
}

// The lambdas hold `t` as a raw pointer, so it is passed as the target too: its life flag tells
// when the pointer has gone stale.
Tween Tweens::Move(Transform* t, const Vector3& to, float duration) {
    if (!t) return {};
    return Add(
        makeDriver<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, to, mixVector),
        duration, t);
}

Tween Tweens::MoveLocal(Transform* t, const Vector3& to, float duration) {
    if (!t) return {};
    return Add(makeDriver<Vector3>([t] { return t->localPosition(); },
                                   [t](const Vector3& v) { t->setLocalPosition(v); }, to, mixVector),
               duration, t);
}

// The single-axis moves leave the other two axes free, so two tweens (or a tween and game
// code) can drive different axes of one transform at once.
static Tween moveLocalAxis(Transform* t, int axis, float to, float duration) {
    return floatTween(
        t, [t, axis] { return t->localPosition()[axis]; },
        [t, axis](float v) {
            // Read anew at each write, so p carries the latest values of the other two axes; a
            // position kept from the start would undo what other code did to them.
            Vector3 p = t->localPosition();
            p[axis] = v;
            t->setLocalPosition(p);
        },
        to, duration);
}

Tween Tweens::MoveLocalX(Transform* t, float to, float duration) {
    return moveLocalAxis(t, 0, to, duration);
}
Tween Tweens::MoveLocalY(Transform* t, float to, float duration) {
    return moveLocalAxis(t, 1, to, duration);
}
Tween Tweens::MoveLocalZ(Transform* t, float to, float duration) {
    return moveLocalAxis(t, 2, to, duration);
}

// Takes the shorter arc whatever the goal: from 0 to 270 degrees about one axis turns 90 degrees
// backwards.
Tween Tweens::Rotate(Transform* t, const Quaternion& to, float duration) {
    if (!t) return {};
    return Add(makeDriver<Quaternion>([t] { return t->rotation(); }, [t](const Quaternion& q) { t->setRotation(q); },
                                      to, mixRotation),
               duration, t);
}

Tween Tweens::RotateLocal(Transform* t, const Quaternion& to, float duration) {
    if (!t) return {};
    return Add(makeDriver<Quaternion>([t] { return t->localRotation(); },
                                      [t](const Quaternion& q) { t->setLocalRotation(q); }, to, mixRotation),
               duration, t);
}

Tween Tweens::RotateEuler(Transform* t, const Vector3& euler, float duration) {
    if (!t) return {};
    return Add(std::make_unique<EulerDriver>(t, euler, false), duration, t);
}

Tween Tweens::RotateLocalEuler(Transform* t, const Vector3& euler, float duration) {
    if (!t) return {};
    return Add(std::make_unique<EulerDriver>(t, euler, true), duration, t);
}

Tween Tweens::Scale(Transform* t, const Vector3& to, float duration) {
    if (!t) return {};
    return Add(makeDriver<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, to,
                                   mixVector),
               duration, t);
}

// The count is settled when the matches are collected, so tweens that completion callbacks add are
// neither counted nor ended.
int Tweens::Kill(Object* target, bool complete) {
    if (!target) return 0;
    // Collect first: completing runs callbacks that may add tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hit;
    for (auto& t : tweens)
        if (t->active() && matches(*t, target)) hit.push_back(t);
    for (auto& t : hit) {
        if (complete)
            detail::CompleteTween(*t);
        else
            t->killed = true;
    }
    return static_cast<int>(hit.size());
}

// Also ends tweens that have no target, which Kill() cannot match.
int Tweens::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> hit;
    for (auto& t : tweens)
        if (t->active()) hit.push_back(t);
    for (auto& t : hit) {
        if (complete)
            detail::CompleteTween(*t);
        else
            t->killed = true;
    }
    return static_cast<int>(hit.size());
}

bool Tweens::IsTweening(const Object* target) {
    for (auto& t : tweens)
        if (t->active() && matches(*t, target)) return true;
    return false;
}

int Tweens::ActiveCount() {
    int n = 0;
    // Ended tweens stay listed until the next Step(), so the size of the list would count too
    // many.
    for (auto& t : tweens) n += t->active() ? 1 : 0;
    return n;
}

}  // namespace engine
