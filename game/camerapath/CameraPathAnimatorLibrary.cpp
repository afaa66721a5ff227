/*
 * Carries an object along a curve shaped by control points, turning, scaling and zooming it on the
 * way. FrameStep does one frame: it advances the shake and sway, has SegmentAt turn the play
 * position into a segment and a fraction, evaluates the curve there, poses the object and raises
 * the timer events passed since the last frame. Positions come from the control points, while
 * scale, field of view and some of the rotation blend between spline points, so
 * SetSplinePointArray has to run after control points change. FrameStep does nothing while
 * PlayingFlag is off; Play sets it.
 */
#include "game/camerapath/CameraPathAnimatorLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::PI;

namespace {

constexpr float kQuarter = PI / 4.f;
constexpr float kTiny = 0.0003f;

// Blends two vectors along the arc between their directions, their lengths linearly.
Vector3 SlerpVector(const Vector3& a, const Vector3& b, float t) {
    t = engine::Mathf::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const Vector3 na = a / la, nb = b / lb;
    const float dot = std::clamp(glm::dot(na, nb), -1.f, 1.f);
    const float angle = std::acos(dot);
    Vector3 dir;
    // For almost equal directions sin(angle) nears 0 and the division below would blow up, so a
    // plain blend stands in.
    if (angle < 1e-4f) {
        dir = engine::Vec3::Normalized(na + (nb - na) * t);
    } else {
        const float s = std::sin(angle);
        dir = na * (std::sin((1.f - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

engine::Camera* CameraOf(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

CameraPathAnimatorLibrary::CameraPathAnimatorLibrary() {
    ControlPointArray = {CONTROLPOINT({5.f, 0.f, 5.f}), CONTROLPOINT({5.f, 0.f, -5.f}), CONTROLPOINT({-5.f, 0.f, -5.f}),
                         CONTROLPOINT({-5.f, 0.f, 5.f})};
    SplinePointArray.resize(4);
    for (int i = 0; i < 10; ++i) TimerPointArray.emplace_back(i);
}

void CameraPathAnimatorLibrary::Start() {
    ProgramRun = true;
    if (PlayAutomaticallyFlag) Play();
}

// OldTimer starts equal to Timer, so the first frame does not raise events for moments before the
// starting position.
void CameraPathAnimatorLibrary::Play() {
    PlayingFlag = true;
    Timer = OldTimer = ManualTimerEnableFlag ? ManualTimerSlider : 0.f;
    wrappedSinceLastFrame = false;
}

// C++ remainders keep the sign, hence the second step: -1 with 4 points gives -1 + 4 = 3. The 0
// for an empty array is no valid index, so callers must not read a point with it.
int CameraPathAnimatorLibrary::Wrap(int i) const {
    const int n = static_cast<int>(ControlPointArray.size());
    if (n == 0) return 0;
    return ((i % n) + n) % n;
}

int CameraPathAnimatorLibrary::WrapSpline(int i) const {
    const int n = static_cast<int>(SplinePointArray.size());
    if (n == 0) return 0;
    return ((i % n) + n) % n;
}

Vector3 CameraPathAnimatorLibrary::PointIn(int i, bool local) const {
    const Vector3& p = ControlPointArray[static_cast<std::size_t>(Wrap(i))].Position;
    if (local || !OwnTransform) return p;
    return OwnTransform->TransformPoint(p);
}

float CameraPathAnimatorLibrary::GetControlPointDegree(int i) const {
    return ControlPointCentralDegreeFlag ? Degree : ControlPointArray[static_cast<std::size_t>(Wrap(i))].Degree;
}

// Weighted mean of points i to i + 3. With degree 4 and weights 1, t = 0 gives powers 0.25, 1,
// 0.25 and 0, so the segment starts at (p0 + 4 p1 + p2) / 6, near the second point but not on it.
// At t = PI / 4 they are 0, 0.25, 1 and 0.25, the start of segment i + 1, so neighbours join.
Vector3 CameraPathAnimatorLibrary::SegmentValue(int i, float t, bool local) const {
    if (ControlPointArray.empty()) return engine::Vec3::zero;
    // Keeps t off both ends, where cos(t + PI / 4) or sin(t) reaches 0: a value rounded just below
    // it would make pow return NaN for a fractional degree.
    if (t > 0.7850982f) t -= kTiny;
    if (t < kTiny) t += kTiny;
    const float basis[4] = {std::cos(t + kQuarter), std::cos(t), std::sin(t + kQuarter), std::sin(t)};
    Vector3 sum{0.f, 0.f, 0.f};
    float denominator = 0.f;
    for (int k = 0; k < 4; ++k) {
        const float b = std::pow(basis[k], GetControlPointDegree(i + k));
        const float wb = GetControlPointWeight(i + k) * b;
        sum += PointIn(i + k, local) * wb;
        denominator += wb;
    }
    if (std::fabs(denominator) < kTiny) denominator = kTiny;
    return sum / denominator;
}

Vector3 CameraPathAnimatorLibrary::SegmentTangent(int i, float t, bool local) const {
    return engine::Vec3::Normalized(SegmentValue(i, t, local) - SegmentValue(i, t - 0.0001f, local));
}

// Maps play position s onto the curve. An open path has n - 3 segments because each needs four
// points, a closed one n because the indices wrap. PingPong with 6 points at s = 0.75 gives c = 2
// * 0.25 * 3 = 1.5, half way through segment 1. At s = 1 Forward yields segment n - 3 with
// fraction 0, which is where the last segment ends.
void CameraPathAnimatorLibrary::SegmentAt(float s, PLAYMODE mode, int& segment, float& fraction) const {
    const int n = static_cast<int>(ControlPointArray.size());
    float c = 0.f;
    switch (mode) {
        case PLAYMODE::Forward:
            c = s * static_cast<float>(n - 3);
            break;
        case PLAYMODE::Backward:
            c = (1.f - s) * static_cast<float>(n - 3);
            break;
        case PLAYMODE::PingPong:
            c = (s <= 0.5f ? 2.f * s : 2.f * (1.f - s)) * static_cast<float>(n - 3);
            break;
        case PLAYMODE::ClosedCurveForward:
            c = s * static_cast<float>(n);
            break;
        case PLAYMODE::ClosedCurveBackward:
            c = (1.f - s) * static_cast<float>(n);
            break;
        case PLAYMODE::ClosedCurvePingPong:
            c = (s <= 0.5f ? 2.f * s : 2.f * (1.f - s)) * static_cast<float>(n);
            break;
        default:
            segment = 0;
            fraction = 0.f;
            return;
    }
    const float whole = std::floor(c);
    segment = static_cast<int>(whole);
    fraction = c - whole;
}

// Here timer is a place along the curve, not a moment of playback: backward and ping-pong modes
// are read as forward, so 0.25 is the same point in all three open modes.
Vector3 CameraPathAnimatorLibrary::GetSplineValue(float timer) const {
    const bool open = PlayMode == PLAYMODE::Forward || PlayMode == PLAYMODE::Backward || PlayMode == PLAYMODE::PingPong;
    int k = 0;
    float f = 0.f;
    SegmentAt(timer, open ? PLAYMODE::Forward : PLAYMODE::ClosedCurveForward, k, f);
    return GetSplineValue(k, f * kQuarter);
}

Vector3 CameraPathAnimatorLibrary::GetControlPointPosition(int i) const {
    return PointIn(i, false);
}

Vector3 CameraPathAnimatorLibrary::GetSplinePointPosition(int i) const {
    const Vector3& p = SplinePointArray[static_cast<std::size_t>(WrapSpline(i))].Position;
    return OwnTransform ? OwnTransform->TransformPoint(p) : p;
}

// Mean of the shortest and the average gap between neighbours, the one from last to first
// included: gaps 2, 4 and 6 give (2 + 4) / 2 = 3.
float CameraPathAnimatorLibrary::GetSize() const {
    const int n = static_cast<int>(ControlPointArray.size());
    if (n == 0) return 0.f;
    float shortest = 0.f, total = 0.f;
    for (int i = 0; i < n; ++i) {
        const float d = engine::Vec3::Distance(GetControlPointPosition(i), GetControlPointPosition(i + 1));
        shortest = i == 0 ? d : std::min(shortest, d);
        total += d;
    }
    return (shortest + total / static_cast<float>(n)) * 0.5f;
}

void CameraPathAnimatorLibrary::SetControlPointPosition(int i, const Vector3& point) {
    if (ControlPointArray.empty()) return;
    ControlPointArray[static_cast<std::size_t>(Wrap(i))].Position =
        OwnTransform ? OwnTransform->InverseTransformPoint(point) : point;
}

// Solves SegmentValue at t = 0 for its second point: returns where point i + 1 must stand for
// segment i to start at position, and stores nothing. k is cos(PI / 4); the middle basis is cos(0)
// = 1, so w1 takes no power.
Vector3 CameraPathAnimatorLibrary::GetControlPointValue(const Vector3& position, int i) const {
    if (ControlPointArray.empty()) return position;
    constexpr float k = 0.70710677f;
    const float w0 = GetControlPointWeight(i), w2 = GetControlPointWeight(i + 2);
    float w1 = GetControlPointWeight(i + 1);
    if (std::fabs(w1) < kTiny) w1 = kTiny;
    const float a0 = w0 * std::pow(k, GetControlPointDegree(i));
    const float a2 = w2 * std::pow(k, GetControlPointDegree(i + 2));
    return (position * (a0 + w1 + a2) - GetControlPointPosition(i) * a0 - GetControlPointPosition(i + 2) * a2) / w1;
}

// Ignores an index out of range instead of wrapping it. The spline points are left alone, so their
// count is out of step until SetSplinePointArray runs.
void CameraPathAnimatorLibrary::DeleteControlPoint(int position) {
    if (position < 0 || position >= static_cast<int>(ControlPointArray.size())) return;
    ControlPointArray.erase(ControlPointArray.begin() + position);
}

void CameraPathAnimatorLibrary::SetSplinePointArray() {
    const int n = static_cast<int>(ControlPointArray.size());
    // A changed count resets the spline points whole, rotation, scale and field of view included;
    // with the same count only position and tangent are rewritten.
    if (static_cast<int>(SplinePointArray.size()) != n) SplinePointArray.assign(static_cast<std::size_t>(n), {});
    for (int j = 0; j < n; ++j) {
        // Segment j - 1 starts beside control point j, its second point; for j = 0 that is the
        // wrapped segment n - 1. FrameStep relies on the same shift when it takes spline points k
        // + 1 and k + 2 as the ends of segment k.
        const int segment = j == 0 ? n - 1 : j - 1;
        SplinePointArray[static_cast<std::size_t>(j)].Position = SegmentValue(segment, 0.f, true);
        SplinePointArray[static_cast<std::size_t>(j)].Tangent = SegmentTangent(segment, 0.f, true);
    }
}

void CameraPathAnimatorLibrary::SetSplinePointsRotationToIdentity() {
    for (SPLINEPOINT& p : SplinePointArray) p.Rotation = engine::Quat::identity;
}

void CameraPathAnimatorLibrary::SetSplinePointsRotationToTangent() {
    for (SPLINEPOINT& p : SplinePointArray) p.Rotation = engine::Quat::LookRotation(p.Tangent);
}

// A timer of 0 means no shake is under way. Switching the flag off lets the running cycle finish,
// and new random strengths are drawn only as a cycle starts.
void CameraPathAnimatorLibrary::StepShock(float dt) {
    if (!ShockEnableFlag && ShockTimer == 0.f) return;
    if (ShockTimer == 0.f) {
        ShockRandomValue = {engine::Random::Range(0.f, 0.1f), engine::Random::Range(0.f, 0.1f),
                            engine::Random::Range(0.f, 0.05f)};
        ShockRandomSpeedValue = engine::Random::Range(0.7f, 0.9f);
    }
    ShockTimer += dt * ShockSpeed * ShockRandomSpeedValue * 100.f;
    // 25.132742 is 8 PI, after which the three sines have made 3, 5 and 4 whole turns, so the
    // restart makes no jump.
    if (ShockTimer > 25.132742f) ShockTimer = 0.f;
    const float T = ShockTimer, g = ShockIntensityRatio * ShockIntensity;
    ShockOffsetValue = {g * ShockRandomValue.x * std::sin(0.75f * T), g * ShockRandomValue.y * std::sin(1.25f * T),
                        g * ShockRandomValue.z * std::sin(T)};
}

// Works in cycles like StepShock, each 2 PI long. The upward offset swings twice while the
// sideways one swings once.
void CameraPathAnimatorLibrary::StepWalk(float dt) {
    if (!WalkEnableFlag && WalkTimer == 0.f) return;
    if (WalkTimer == 0.f)
        WalkRandomValue = {engine::Random::Range(0.095f, 0.1f), engine::Random::Range(0.065f, 0.07f),
                           engine::Random::Range(0.025f, 0.03f)};
    WalkTimer += WalkSpeed * 20.f * dt;
    if (WalkTimer > 2.f * PI) WalkTimer = 0.f;
    const float T = WalkTimer, g = WalkIntensityRatio * WalkIntensity;
    WalkOffsetValue = {g * WalkRandomValue.x * std::cos(2.f * T), g * WalkRandomValue.y * std::cos(T + PI / 2.f),
                       g * WalkRandomValue.z * std::cos(2.f * T + PI / 2.f)};
}

void CameraPathAnimatorLibrary::FrameStep(float dt) {
    if (!PlayingFlag) return;
    StepShock(dt);
    StepWalk(dt);

    // A wrap of the last frame's advance lies between the last drawn position and this one.
    const bool crossedSeam = wrappedSinceLastFrame;
    wrappedSinceLastFrame = false;
    // Outside a run the slider sets the position. In a run s is Timer before this frame's advance,
    // so the first frame shows the starting position.
    float s = ManualTimerSlider;
    if (ProgramRun) {
        s = Timer;
        ManualTimerSlider = s;
        Timer += PlayTime > 0.f ? dt / PlayTime : 1.f;
        if (Timer >= 1.f) {
            EndingFlag = true;
            if (LoopFlag) {
                Timer -= 1.f;
                wrappedSinceLastFrame = true;
            } else {
                Timer = 1.f;
            }
        }
    }

    int k = 0;
    float f = 0.f;
    SegmentAt(s, PlayMode, k, f);
    const float t = f * kQuarter;
    Vector3 p = GetSplineValue(k, t);
    const Vector3 d = GetTangentValue(k, t);
    const SPLINEPOINT fallback;
    const SPLINEPOINT& A = SplinePointArray.empty() ? fallback : SplinePointArray[std::size_t(WrapSpline(k + 1))];
    const SPLINEPOINT& B = SplinePointArray.empty() ? fallback : SplinePointArray[std::size_t(WrapSpline(k + 2))];

    if (engine::GameObject* obj = ControlledObject.get()) {
        engine::Transform* tr = obj->transform();
        p += tr->up() * ShockOffsetValue.x + tr->right() * ShockOffsetValue.y + tr->forward() * ShockOffsetValue.z;
        p += tr->up() * WalkOffsetValue.x + tr->right() * WalkOffsetValue.y + tr->forward() * WalkOffsetValue.z;
        // Flexibility is the share of the old position that is kept: 0 places the object at once,
        // 0.9 closes a tenth of the gap each frame.
        tr->setPosition(engine::Vec3::Lerp(p, tr->position(), Flexibility));
        engine::Camera* camera = CameraOf(obj);

        switch (DirectionMode) {
            case DIRECTION::TargetObject:
                if (engine::GameObject* target = TargetSceneObject.get()) {
                    // LookAt turns the object at once, so the old rotation has to be saved first
                    // to blend with.
                    const Quaternion before = tr->rotation();
                    tr->LookAt(target->transform()->position(), tr->up());
                    tr->setRotation(engine::Quat::Slerp(tr->rotation(), before, Flexibility));
                    if (EnableFocalDistanceFlag && camera && Dof)
                        Dof->SetFocalDistanceCallback(
                            obj, engine::Vec3::Distance(tr->position(), target->transform()->position()));
                }
                break;
            case DIRECTION::SplineTangent: {
                // The squares add up to 1 and ease the roll in and out: from 0 to 90, a quarter of
                // the way gives about 13, not 22.5.
                const float c = std::cos(f * PI / 2.f), sn = std::sin(f * PI / 2.f);
                const float roll = A.TangentRotation * c * c + B.TangentRotation * sn * sn;
                const Vector3 up = OwnTransform ? OwnTransform->up() : engine::Vec3::up;
                tr->LookAt(tr->position() + d, up);
                // Multiplying on the left turns about d after LookAt, so the object rolls and
                // still faces along the path.
                tr->setRotation(engine::Quat::AngleAxis(roll, d) * tr->rotation());
                break;
            }
            case DIRECTION::Frustrum: {
                const Quaternion q = engine::Quat::Slerp(A.Rotation, B.Rotation, f);
                tr->setRotation(engine::Quat::Slerp(q, tr->rotation(), Flexibility));
                if (EnableFocalDistanceFlag && camera && Dof)
                    Dof->SetFocalDistanceCallback(obj, engine::Mathf::Lerp(A.FocalDistance, B.FocalDistance, f));
                break;
            }
            case DIRECTION::None:
                break;
        }
        if (EnableScaleFlag) tr->setLocalScale(SlerpVector(A.Scale, B.Scale, f));
        if (EnableFieldOfViewFlag && camera) camera->setFieldOfView(engine::Mathf::Lerp(A.Fov, B.Fov, f));
    }

    RaiseTimerEvents(s, crossedSeam);
}

void CameraPathAnimatorLibrary::RaiseTimerEvents(float s, bool wrapped) {
    if (TimerEvent.Count() > 0) {
        for (int i = 0; i < static_cast<int>(TimerPointArray.size()); ++i) {
            const TIMERPOINT& point = TimerPointArray[static_cast<std::size_t>(i)];
            if (!point.Flag) continue;
            // Going from 0.95 over the seam to 0.02 raises the moments 0.97 and 0.01 but not 0.5.
            if (wrapped) {
                // The loop went on past 1 and back to 0: the moments crossed are those after the
                // last position and those up to this one.
                if (point.Time >= OldTimer || point.Time <= s) TimerEvent.Invoke(i);
                continue;
            }
            // Both directions are tested, since the manual slider can also move back: from 0.3 to
            // 0.2, a moment at 0.25 is raised by the second test.
            if (s >= point.Time && point.Time >= OldTimer) TimerEvent.Invoke(i);
            if (s <= point.Time && point.Time <= OldTimer) TimerEvent.Invoke(i);
        }
    }
    // Kept up to date without handlers too, so one added later is not given moments already
    // passed.
    OldTimer = s;
}
