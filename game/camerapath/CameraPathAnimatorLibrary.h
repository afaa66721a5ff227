// CameraPathAnimatorLibrary: a camera path's data and player. The curve runs through a list of
// control points (each segment a rational blend of four neighbours over a quarter circle), and
// playback moves, turns, scales and zooms one object along it, adds a shock tremor and a walk
// bob, and raises numbered timer events as it passes their moments. Owned by a
// CameraPathAnimator, which runs Start and FrameStep at the engine's moments.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/camerapath/CONTROLPOINT.h"
#include "game/camerapath/DeptOfFieldWrapper.h"
#include "game/camerapath/SPLINEPOINT.h"
#include "game/camerapath/TIMERPOINT.h"

// Raised with the index of the timer point that playback passed.
using TimerEventHandler = std::function<void(int EventId)>;

class CameraPathAnimatorLibrary {
public:
    enum class PLAYMODE {
        Forward = 0,
        Backward = 1,
        PingPong = 2,
        ClosedCurveForward = 3,
        ClosedCurveBackward = 4,
        ClosedCurvePingPong = 5
    };
    enum class DIRECTION { None = 0, SplineTangent = 1, Frustrum = 2, TargetObject = 3 };
    enum class LAYER { Path = 0, Modify = 1, ControlPoints = 2, SplinePoints = 3, TimerPoints = 4 };

    CameraPathAnimatorLibrary();

    engine::Ref<engine::Transform> OwnTransform;  // local space of the points; empty = world
    std::shared_ptr<DeptOfFieldWrapper> Dof = std::make_shared<DeptOfFieldWrapper>();
    std::vector<CONTROLPOINT> ControlPointArray;
    std::vector<SPLINEPOINT> SplinePointArray;
    std::vector<TIMERPOINT> TimerPointArray;
    engine::Ref<engine::GameObject> ControlledObject;

    float PlayTime = 10.f;
    bool PlayAutomaticallyFlag = true;
    bool LoopFlag = false;
    PLAYMODE PlayMode = PLAYMODE::ClosedCurveForward;
    DIRECTION DirectionMode = DIRECTION::SplineTangent;
    engine::Ref<engine::GameObject> TargetSceneObject;
    bool EnableScaleFlag = false;
    bool EnableFieldOfViewFlag = false;
    bool EnableFocalDistanceFlag = false;
    bool ManualTimerEnableFlag = false;
    float ManualTimerSlider = 0.f;

    bool ShockEnableFlag = false;
    float ShockIntensity = 1.f;
    float ShockSpeed = 1.f;
    float ShockIntensityRatio = 1.f;

    bool WalkEnableFlag = false;
    float WalkSpeed = 1.f;
    float WalkIntensity = 1.f;
    float WalkIntensityRatio = 1.f;

    float Degree = 4.f;
    bool ControlPointCentralDegreeFlag = true;
    float Flexibility = 0.f;  // 0 = on the path, towards 1 = the object lags where it was
    LAYER SelectedLayer = LAYER::Path;

    // Playback.
    void Start();  // when the owning component starts
    void FrameStep(float deltaTime);
    void Play();
    void Stop() { PlayingFlag = false; }
    bool IsPlaying() const { return PlayingFlag; }
    bool IsEnding() const { return EndingFlag; }
    float GetTimer() const { return std::fabs(Timer); }
    void SetTimer(float timer) { Timer = engine::Mathf::Clamp01(timer); }
    void ShockWave(float /*speed*/, float /*intensity*/, float /*attenuation*/) {}
    engine::EventToken AddTimerEvent(TimerEventHandler eventHandler) { return TimerEvent.Add(std::move(eventHandler)); }
    bool RemoveTimerEvent(engine::EventToken token) { return TimerEvent.Remove(token); }

    // Curve queries, in world space.
    engine::Vector3 GetSplineValue(int i, float t) const { return SegmentValue(i, t, false); }
    engine::Vector3 GetTangentValue(int i, float t) const { return SegmentTangent(i, t, false); }
    engine::Vector3 GetSplineValue(float timer) const;
    engine::Vector3 GetControlPointPosition(int i) const;
    float GetControlPointWeight(int i) const { return ControlPointArray[Wrap(i)].Weight; }
    float GetControlPointDegree(int i) const;
    engine::Vector3 GetSplinePointPosition(int i) const;
    float GetSize() const;

    // Editing.
    void SetControlPointPosition(int i, const engine::Vector3& point);
    engine::Vector3 GetControlPointValue(const engine::Vector3& position, int i) const;
    void DeleteControlPoint(int position);
    void SetSplinePointArray();
    void SetSplinePointsRotationToIdentity();
    void SetSplinePointsRotationToTangent();

    // Segment and fraction that playback position s falls on under the play mode.
    void SegmentAt(float s, PLAYMODE mode, int& segment, float& fraction) const;
    const engine::Vector3& shockOffset() const { return ShockOffsetValue; }
    const engine::Vector3& walkOffset() const { return WalkOffsetValue; }

private:
    bool ProgramRun = false;
    float Timer = 0.f;
    float OldTimer = 0.f;
    bool PlayingFlag = false;
    bool EndingFlag = false;
    // The last frame's advance wrapped a looping pass from 1 to 0: the next frame's timer events
    // cross the seam forwards, rather than every moment between the two positions backwards.
    bool wrappedSinceLastFrame = false;

    float ShockRandomSpeedValue = 0.f;
    engine::Vector3 ShockRandomValue{0.f, 0.f, 0.f};
    engine::Vector3 ShockOffsetValue{0.f, 0.f, 0.f};
    float ShockTimer = 0.f;

    engine::Vector3 WalkRandomValue{0.f, 0.f, 0.f};
    engine::Vector3 WalkOffsetValue{0.f, 0.f, 0.f};
    float WalkTimer = 0.f;
    engine::Event<int> TimerEvent;

    int Wrap(int i) const;
    int WrapSpline(int i) const;
    engine::Vector3 PointIn(int i, bool local) const;
    engine::Vector3 SegmentValue(int i, float t, bool local) const;
    engine::Vector3 SegmentTangent(int i, float t, bool local) const;
    void StepShock(float deltaTime);
    void StepWalk(float deltaTime);
    void RaiseTimerEvents(float s, bool crossedSeam);
};
