/*
 * Exercises the camera path player, both as a component driven by engine frames and as a bare
 * library object stepped by hand. Playback keeps a position from 0 to 1, which the play mode turns
 * into a segment and a fraction within it; the curve, the blended attributes and the timer events
 * follow from that position. Component tests configure the path first and then call StartPath,
 * while the bare ones call Play and FrameStep themselves or just evaluate the curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/render/Camera.h"
#include "game/camerapath/CameraPathAnimator.h"

namespace {

using Lib = CameraPathAnimatorLibrary;
using engine::Vector3;

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A path object and a camera that it moves, in a fresh engine.
class CameraPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::GameObject* pathGo = engine::GameObject::Create("Path");
        // Kept inactive so that the component doesn't start before a test has set its options;
        // StartPath activates it.
        pathGo->SetActive(false);
        animator = pathGo->AddComponent<CameraPathAnimator>();
        cameraGo = engine::GameObject::Create("Camera");
        camera = cameraGo->AddComponent<engine::Camera>();
        path().ControlledObject = cameraGo;
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    Lib& path() { return animator->CameraPathAnimatorLibrary; }
    // The frame of zero length lets the component start and place the camera without advancing
    // playback.
    void StartPath() {
        animator->gameObject()->SetActive(true);
        engine::Application::Frame(0.f);
    }

    CameraPathAnimator* animator = nullptr;
    engine::GameObject* cameraGo = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraPathTest, TheDefaultSquareTakesPlayTimePerLapAndStopsBackAtItsStart) {
    StartPath();
    EXPECT_TRUE(path().IsPlaying());
    const Vector3 start = cameraGo->transform()->position();
    ExpectNear(start, path().GetSplineValue(0, 0.f));
    int frames = 0;
    // The frame limit ends the loop even if the lap never does.
    while (!path().IsEnding() && frames < 1000) {
        engine::Application::Frame(0.1f);
        ++frames;
    }
    // One frame of slack allows for rounding, as 0.1 has no exact float form and the error adds
    // up.
    EXPECT_NEAR(frames, 100, 1);  // 10 s of 0.1 s frames
    EXPECT_FLOAT_EQ(path().GetTimer(), 1.f);
    engine::Application::Frame(0.1f);  // drawn at the held end of the lap
    ExpectNear(cameraGo->transform()->position(), start);
    EXPECT_TRUE(path().IsPlaying());
}

// An open path of 6 points has 3 segments, so in mode 0 position 0.5 gives 0.5 * 3 = 1.5: segment
// 1, half way. Mode 1 runs backwards: 0.25 gives 0.75 * 3 = 2.25. Mode 2 goes there and back, so
// 0.75 is half way home, again 1.5. Modes 3 to 5 do the same on a closed path, where 4 points make
// 4 segments. The unknown mode 9 falls back to the start.
TEST_F(CameraPathTest, PlaybackPositionsMapOntoSegmentsByPlayMode) {
    const struct {
        int points;
        int mode;
        float s;
        int segment;
        float fraction;
    } cases[] = {
        {6, 0, 0.f, 0, 0.f},   {6, 0, 0.5f, 1, 0.5f},  {6, 0, 0.99f, 2, 0.97f}, {6, 1, 0.25f, 2, 0.25f},
        {6, 2, 0.5f, 3, 0.f},  {6, 2, 0.75f, 1, 0.5f}, {6, 2, 1.f, 0, 0.f},     {4, 3, 0.5f, 2, 0.f},
        {4, 4, 0.25f, 3, 0.f}, {4, 5, 0.5f, 4, 0.f},   {4, 5, 0.75f, 2, 0.f},   {4, 9, 0.6f, 0, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, mode " << c.mode << ", s " << c.s);
        Lib lib;
        lib.ControlPointArray.resize(static_cast<std::size_t>(c.points));
        // Neither start value is a valid answer, so a call that writes nothing fails the checks.
        int segment = -1;
        float fraction = -1.f;
        lib.SegmentAt(c.s, static_cast<Lib::PLAYMODE>(c.mode), segment, fraction);
        EXPECT_EQ(segment, c.segment);
        EXPECT_NEAR(fraction, c.fraction, 1e-4f);
    }
}

TEST_F(CameraPathTest, AnOpenPathOfSixPointsRunsFromItsSecondPointToItsFifth) {
    path().PlayMode = Lib::PLAYMODE::Forward;
    path().ControlPointArray.clear();
    for (int i = 0; i < 6; ++i)
        path().ControlPointArray.emplace_back(Vector3{static_cast<float>(i) * 10.f, 0.f, (i % 2) * 4.f});
    StartPath();
    // One slot per control point rather than per segment, so that straying into segments 3 to 5
    // would show.
    std::vector<bool> seen(6, false);
    while (!path().IsEnding()) {
        int segment = 0;
        float fraction = 0.f;
        path().SegmentAt(path().GetTimer(), path().PlayMode, segment, fraction);
        seen[static_cast<std::size_t>(segment)] = true;
        engine::Application::Frame(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false, false}));
    engine::Application::Frame(0.1f);
    // The curve's ends sit near control points 1 and 4, pulled a little by their neighbours.
    EXPECT_LT(engine::Vec3::Distance(cameraGo->transform()->position(), path().GetControlPointPosition(4)), 2.f);
    EXPECT_LT(engine::Vec3::Distance(path().GetSplineValue(0, 0.f), path().GetControlPointPosition(1)), 2.f);
}

TEST_F(CameraPathTest, TimerEventsAreRaisedAsPlaybackPassesTheirMoments) {
    Lib lib;  // never started: playback stands at the manual position
    lib.TimerPointArray[2].Time = 0.5f;
    lib.TimerPointArray[2].Flag = true;
    lib.TimerPointArray[3].Time = 0.9f;  // not flagged: never raised
    std::vector<int> raised;
    lib.AddTimerEvent([&](int id) { raised.push_back(id); });

    lib.ManualTimerEnableFlag = true;
    lib.ManualTimerSlider = 0.5f;
    lib.Play();
    // The slider stands exactly on point 2's moment, so no movement is needed to raise it.
    lib.FrameStep(0.1f);
    EXPECT_EQ(raised, (std::vector<int>{2, 2})) << "a standing point is raised twice a frame";

    lib.ManualTimerSlider = 0.7f;
    lib.FrameStep(0.1f);
    // Forgets what the move from 0.5 to 0.7 raised; only the way back to 0.3, across 0.5, is
    // judged.
    raised.clear();
    lib.ManualTimerSlider = 0.3f;
    lib.FrameStep(0.1f);
    EXPECT_EQ(raised, (std::vector<int>{2})) << "crossing backwards raises it once";
}

TEST_F(CameraPathTest, ALoopingLapRaisesEachMomentOnceEvenAcrossTheSeam) {
    path().LoopFlag = true;
    // Between the frames' positions (0.01 apart): a moment a frame lands on exactly is raised on
    // that frame and the next.
    path().TimerPointArray[0].Time = 0.505f;
    path().TimerPointArray[0].Flag = true;
    path().TimerPointArray[1].Time = 0.025f;
    path().TimerPointArray[1].Flag = true;
    std::vector<int> raised;
    animator->AddTimerEvent([&](int id) { raised.push_back(id); });
    StartPath();
    engine::Application::Frame(0.3f);
    engine::Application::Frame(0.1f);  // drawn at 0.03, past the point at 0.025
    // Drops the first pass over 0.025. The lap counted next starts behind that point, so it meets
    // 0.505 first and reaches 0.025 only after the seam, hence the order 0, 1.
    raised.clear();
    for (int i = 0; i < 100; ++i) engine::Application::Frame(0.1f);  // one whole lap
    EXPECT_EQ(raised, (std::vector<int>{0, 1}));
    // With looping on, the end of a lap is still reported but playback goes on.
    EXPECT_TRUE(path().IsEnding());
    EXPECT_TRUE(path().IsPlaying());
}

TEST_F(CameraPathTest, AttributesBlendBetweenTheSplinePointsAroundTheSegment) {
    // Stands in for the depth of field effect and records each focal distance it is sent.
    struct FocusLog : DeptOfFieldWrapper {
        std::vector<float> distances;
        void SetFocalDistanceCallback(engine::GameObject*, float d) override { distances.push_back(d); }
    };
    auto focus = std::make_shared<FocusLog>();
    path().Dof = focus;
    path().PlayAutomaticallyFlag = false;
    path().DirectionMode = Lib::DIRECTION::Frustrum;
    path().EnableFieldOfViewFlag = path().EnableScaleFlag = path().EnableFocalDistanceFlag = true;
    path().ManualTimerEnableFlag = true;
    path().ManualTimerSlider = 0.125f;  // segment 0, halfway: spline points 1 and 2
    path().SplinePointArray[1] = {
        .Rotation = engine::Quat::identity, .Scale = {1, 1, 1}, .Fov = 40.f, .FocalDistance = 2.f};
    path().SplinePointArray[2] = {
        .Rotation = engine::Quat::Euler(0, 90, 0), .Scale = {3, 3, 3}, .Fov = 60.f, .FocalDistance = 4.f};
    StartPath();
    // Automatic play is off, so activating the object isn't enough to start playback.
    path().Play();
    engine::Application::Frame(0.f);
    // Half way between the two spline points each value is their mean: field of view (40 + 60) / 2
    // = 50, scale 2, turn 45 degrees and focal distance 3.
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-3f);
    ExpectNear(cameraGo->transform()->localScale(), {2, 2, 2});
    EXPECT_NEAR(cameraGo->transform()->eulerAngles().y, 45.f, 0.1f);
    ASSERT_FALSE(focus->distances.empty());
    EXPECT_NEAR(focus->distances.back(), 3.f, 1e-4f);

    // Along the tangent: the camera looks where the path goes next.
    path().DirectionMode = Lib::DIRECTION::SplineTangent;
    engine::Application::Frame(0.f);
    // The curve parameter of a segment runs from 0 to PI / 4, so PI / 8 is the same half way
    // point.
    const Vector3 ahead = path().GetTangentValue(0, engine::Mathf::PI / 8.f);
    EXPECT_GT(glm::dot(cameraGo->transform()->forward(), ahead), 0.999f);

    // Half flexibility: the camera goes half way from where it stands to the path.
    path().DirectionMode = Lib::DIRECTION::None;
    path().Flexibility = 0.5f;
    cameraGo->transform()->setPosition({100, 0, 0});
    engine::Application::Frame(0.f);
    ExpectNear(cameraGo->transform()->position(), (Vector3{100, 0, 0} + path().GetSplineValue(0.125f)) * 0.5f);
}

// A weighted curve divides by the sum of its weights, which is zero for the whole segment in the
// first part and only at single points in the second.
TEST_F(CameraPathTest, TheCurveStaysFiniteWhenTheWeightsSumToZero) {
    Lib lib;
    for (CONTROLPOINT& p : lib.ControlPointArray) p.Weight = 0.f;
    for (float t : {0.f, 0.3f, engine::Mathf::PI / 4.f}) {
        const Vector3 p = lib.GetSplineValue(1, t);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << t;
    }
    lib.ControlPointArray[0].Weight = 1.f;
    lib.ControlPointArray[2].Weight = -1.f;  // cancels exactly at some t: the floor keeps it finite
    // Steps just past the segment's end at PI / 4, about 0.785.
    for (float t = 0.f; t <= 0.79f; t += 0.01f) EXPECT_TRUE(std::isfinite(lib.GetSplineValue(0, t).x)) << t;
}

TEST_F(CameraPathTest, EditingOperationsKeepThePathConsistent) {
    Lib lib;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // Away from the origin, so that mixing up local and world positions would show.
    owner->transform()->setPosition({10, 2, 0});
    lib.OwnTransform = owner->transform();

    // A control point placed for a wanted curve point puts the segment's start there.
    const Vector3 wanted{12, 3, 1};
    // Control points pull on the curve without lying on it, so the position that brings the curve
    // to the wanted point has to be computed. Segment 0 starts near control point 1, hence the
    // index.
    lib.SetControlPointPosition(1, lib.GetControlPointValue(wanted, 0));
    ExpectNear(lib.GetSplineValue(0, 0.f), wanted, 0.01f);

    lib.SetSplinePointArray();
    ASSERT_EQ(lib.SplinePointArray.size(), 4u);
    ExpectNear(lib.GetSplinePointPosition(1), wanted, 0.01f);
    lib.SetSplinePointsRotationToTangent();
    // For unit vectors a dot product above 0.999 means less than 3 degrees apart.
    EXPECT_GT(glm::dot(lib.SplinePointArray[2].Rotation * engine::Vec3::forward, lib.SplinePointArray[2].Tangent),
              0.999f);

    lib.DeleteControlPoint(1);
    ASSERT_EQ(lib.ControlPointArray.size(), 3u);
    // The later points move down one place, so index 1 now holds the next corner of the default
    // square.
    ExpectNear(lib.ControlPointArray[1].Position, {-5, 0, -5});
    lib.SetSplinePointArray();
    EXPECT_EQ(lib.SplinePointArray.size(), 3u);
    // Indices wrap both ways.
    ExpectNear(lib.GetControlPointPosition(-1), lib.GetControlPointPosition(2));
    // With 3 points -4 wraps to 2. A plain C++ remainder would give -1, which is outside the
    // array.
    ExpectNear(lib.GetControlPointPosition(-4), lib.GetControlPointPosition(2));
}

TEST_F(CameraPathTest, TheJittersStayWithinTheirBoundsAndFinishTheirCycleWhenSwitchedOff) {
    Lib lib;
    lib.ShockEnableFlag = lib.WalkEnableFlag = true;
    lib.Play();
    float shockMax = 0.f, walkMax = 0.f;
    for (int i = 0; i < 200; ++i) {
        lib.FrameStep(1 / 60.f);
        shockMax = std::max(shockMax, glm::length(lib.shockOffset()));
        walkMax = std::max(walkMax, glm::length(lib.walkOffset()));
    }
    EXPECT_GT(shockMax, 0.f);
    // The length of the diagonal when each axis is at its limit: sqrt(0.01 + 0.01 + 0.0025) =
    // 0.15, plus a little for rounding.
    EXPECT_LE(shockMax, std::sqrt(0.1f * 0.1f * 2 + 0.05f * 0.05f) + 1e-5f);
    EXPECT_GT(walkMax, 0.f);
    EXPECT_LE(walkMax, 0.13f);

    lib.WalkEnableFlag = false;
    const Vector3 before = lib.walkOffset();
    lib.FrameStep(1 / 60.f);
    EXPECT_NE(lib.walkOffset(), before) << "a running cycle goes on";
    // One more second of steps, enough for the walk cycle to run out.
    for (int i = 0; i < 60; ++i) lib.FrameStep(1 / 60.f);
    const Vector3 settled = lib.walkOffset();
    lib.FrameStep(1 / 60.f);
    // Exact equality is intended: once the cycle is over, a step must not change the offset at
    // all.
    EXPECT_EQ(lib.walkOffset(), settled) << "and then stops";
}

}  // namespace
