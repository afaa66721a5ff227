/*
 * These tests check the order of phases within one Application::Frame, how many fixed steps a
 * frame runs, and that components get their calls once a frame while others come and go. Hooks,
 * routines and recorders write to a shared Journal, or components count their own calls, and the
 * results are compared after a known number of frames. Many expected numbers rest on a fixed step
 * of 0.02 s.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class FrameOrder : public coretest::CoreTest {};

Routine logEveryFrame() {
    for (;;) {
        // Waiting comes first, so each line belongs to a frame that resumed the routine. Without
        // the wait this loop would never give control back.
        co_await NextFrame();
        Journal::Write("routine");
    }
}

TEST_F(FrameOrder, PhasesRunInTheirFixedOrder) {
    Journal::fixedAndLate = true;
    for (Phase p : {Phase::Input, Phase::PhysicsStep, Phase::Tweens, Phase::UI, Phase::Draw, Phase::EndOfFrame}) {
        // The array is indexed by the enum's value, so its order must match the numbering of
        // Phase.
        static const char* names[] = {"input", "physics", "tweens", "ui", "draw", "endOfFrame"};
        Application::AddHook(p, [p] { Journal::Write(names[static_cast<int>(p)]); });
    }
    Recorder* r = Make("A");
    Recorder* doomed = Make("D");
    // Being disabled, this recorder adds no update lines and no OnDisable, which leaves its
    // OnDestroy as the one trace of when it is freed.
    doomed->setEnabled(false);
    r->RegisterMethod("Later", [] { Journal::Write("invoke"); });
    r->StartRoutine(logEveryFrame());
    // This frame gets the Start call out of the way, so the journal cleared below will hold one
    // ordinary frame.
    Application::Frame(0.02f);  // Start, and exactly one fixed step
    Journal::lines.clear();
    // The delay is shorter than the 0.02 s frame, so the call falls due within it.
    r->Invoke("Later", 0.01f);
    r->onUpdate = [doomed](Recorder&) { Object::Destroy(doomed->gameObject()); };
    Application::Frame(0.02f);
    // The object is marked for destruction during A.Update, yet D.OnDestroy comes only after
    // drawing and before the endOfFrame hook.
    const std::vector<std::string> expected = {"input",   "A.FixedUpdate", "physics",     "A.Update",
                                               "routine", "invoke",        "tweens",      "A.LateUpdate",
                                               "ui",      "draw",          "D.OnDestroy", "endOfFrame"};
    EXPECT_EQ(Journal::lines, expected);
}

struct StepCase {
    float timeScale;
    float dt;
    int frames;
    int expectedSteps;
};

class FixedSteps : public coretest::CoreTest, public ::testing::WithParamInterface<StepCase> {};

class StepCounter : public Component {
public:
    int steps = 0;
    float fixedDelta = -1.f;
    float updateDelta = -1.f;
    void FixedUpdate() override {
        ++steps;
        // The same call gives the fixed step here and the scaled frame time in Update, so both are
        // kept. A value of -1 means the hook never ran.
        fixedDelta = Time::deltaTime();
    }
    void Update() override { updateDelta = Time::deltaTime(); }
};

TEST_P(FixedSteps, CountScaledTime) {
    const StepCase c = GetParam();
    int physicsSteps = 0;
    Application::AddHook(Phase::PhysicsStep, [&physicsSteps] { ++physicsSteps; });
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::setTimeScale(c.timeScale);
    Frames(c.frames, c.dt);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    EXPECT_EQ(physicsSteps, c.expectedSteps);
    EXPECT_FLOAT_EQ(counter->updateDelta, c.dt * c.timeScale);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.dt);
    // With a time scale of zero no fixed step runs and fixedDelta is still -1.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, Time::fixedDeltaTime());
    }
}

// Sixty frames of 1/60 s are one second, or 50 steps of 0.02 s, and the time scale multiplies
// that. In the last case each frame is worth 2.5 steps, so ten frames reach 25 only if the
// remainder carries over.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(StepCase{1.f, 1.f / 60, 60, 50}, StepCase{0.5f, 1.f / 60, 60, 25},
                                           StepCase{0.f, 1.f / 60, 60, 0}, StepCase{2.f, 1.f / 60, 60, 100},
                                           StepCase{1.f, 0.05f, 10, 25}));

// Game components often keep their hooks private, as scripts do.
class PrivateHooks : public Component {
public:
    int updates = 0, fixed = 0, late = 0;

private:
    // Access is checked against the type a call is made through, so the engine can reach these
    // overrides through the base class.
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
    void LateUpdate() override { ++late; }
};

TEST_F(FrameOrder, PrivateHooksAreCalledToo) {
    auto* c = GameObject::Create("c")->AddComponent<PrivateHooks>();
    Frames(3, 0.02f);
    EXPECT_EQ(c->updates, 3);
    EXPECT_EQ(c->fixed, 3);
    EXPECT_EQ(c->late, 3);
}

// Counts by index, so what a component got stays readable after it is freed.
std::vector<int> tallyUpdates, tallyLates, tallyStarts;

class Tally : public Component {
public:
    explicit Tally(int i) : i_(i) {}
    void Start() override { ++tallyStarts[i_]; }
    void Update() override { ++tallyUpdates[i_]; }
    void LateUpdate() override { ++tallyLates[i_]; }

private:
    int i_;
};

TEST_F(FrameOrder, EverySurvivorIsCalledOnceAFrameWhateverWasRemovedAroundIt) {
    // The tallies are globals indexed without a bounds check, so they are sized for all ten
    // components before the first is made.
    tallyUpdates.assign(10, 0);
    tallyLates.assign(10, 0);
    tallyStarts.assign(10, 0);
    std::vector<Tally*> all;
    auto add = [&all] {
        // The index is taken before the push, so it equals the component's place in the list.
        const int i = static_cast<int>(all.size());
        all.push_back(GameObject::Create("t")->AddComponent<Tally>(i));
    };
    for (int i = 0; i < 8; ++i) add();
    Frames(1);
    Object::Destroy(all[2]->gameObject());
    Object::Destroy(all[5]);  // the component alone
    Frames(1);
    add();  // 8: joins after the lists were compacted
    Object::Destroy(all[0]->gameObject());
    const int hook = Application::AddHook(Phase::Tweens, [&] {
        add();  // 9: made mid-frame and destroyed before its Start
        Object::Destroy(all[9]->gameObject());
    });
    Frames(1);
    // Left in place, the hook would make another object in each later frame.
    Application::RemoveHook(hook);
    Object::Destroy(all[7]->gameObject());
    Frames(2);
    // Five frames run in all, and an object still gets its calls in the frame at whose end it is
    // freed. So 0 has 3, 2 and 5 have 2 and 7 has 4, while 8 joins for the last 3 and 9 gets none.
    const std::vector<int> updates = {3, 5, 2, 5, 5, 2, 5, 4, 3, 0};
    EXPECT_EQ(tallyUpdates, updates);
    EXPECT_EQ(tallyLates, updates);
    EXPECT_EQ(tallyStarts, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(FrameOrder, ALongStallRunsAtMostAThirdOfASecondOfPhysics) {
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Application::Frame(5.f);
    // A third of a second holds 16.7 steps of 0.02 s, hence the limit of 17; the full five seconds
    // would ask for 250.
    EXPECT_LE(counter->steps, 17);
    Application::Frame(0.02f);
    EXPECT_EQ(counter->steps, 18);  // the backlog was dropped, not carried
}

}  // namespace
