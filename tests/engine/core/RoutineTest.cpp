/*
 * Drives coroutine routines and delayed Invoke calls through whole engine frames and checks on
 * which frame they resume, end or are dropped. A routine runs to its first wait inside
 * StartRoutine; its later steps happen while Frame or Frames advances the engine. Results come
 * back through the shared Journal, through frame numbers written by pointer, or through a Ticker
 * shared with the coroutine. Tests that compare Journal lines take their components from Host,
 * which has already cleared the wake-up lines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class Routines : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Must follow CoreTest::SetUp, whose Journal::Clear sets this flag back to true.
        Journal::frames = false;
    }
    // A host whose own wake-up and Start are out of the journal.
    static Recorder* Host(const std::string& label) {
        Recorder* r = Make(label);
        // This frame lets Start run before the lines are cleared. It also means that the frame
        // count is no longer zero when a test gets its host.
        Frames(1);
        Journal::lines.clear();
        return r;
    }
};

// Writes *resumedAt only after the wait is over, so a variable that starts at -1 and stays there
// shows that the routine never resumed. The pointer must stay valid for as long as the routine can
// resume.
Routine waitThenMark(double seconds, bool realtime, long* resumedAt) {
    if (realtime)
        co_await WaitRealtime(seconds);
    else
        co_await Wait(seconds);
    *resumedAt = Time::frameCount();
}

struct ScaleCase {
    float timeScale;
    long scaledFrame;  // frame in which 1 s of scaled time has passed; -1: never
};

class WaitsUnderTimeScale : public Routines, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WaitsUnderTimeScale, CountScaledTimeAndRealtimeCountsTheClock) {
    const ScaleCase c = GetParam();
    // Made without Host, so no frame has run yet and the frame count at resumption is itself the
    // number of frames waited.
    Recorder* r = Make("A");
    long waited = -1, realtime = -1, invoked = -1;
    r->RegisterMethod("Fire", [&invoked] { invoked = Time::frameCount(); });
    Time::setTimeScale(c.timeScale);
    r->StartRoutine(waitThenMark(1.0, false, &waited));
    r->StartRoutine(waitThenMark(1.0, true, &realtime));
    r->Invoke("Fire", 1.f);
    EXPECT_TRUE(r->IsInvoking("Fire"));
    // 300 frames of 1/60 s are 5 s of real time. At scale 0.5 a frame adds 1/120 s of scaled time,
    // so one second ends on frame 120; at scale 0 it never ends, while the realtime wait still
    // ends on frame 60.
    Frames(300);
    EXPECT_EQ(waited, c.scaledFrame);
    EXPECT_EQ(invoked, c.scaledFrame);
    EXPECT_EQ(realtime, 60);
    EXPECT_EQ(r->IsInvoking("Fire"), c.scaledFrame < 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, WaitsUnderTimeScale,
                         ::testing::Values(ScaleCase{1.f, 60}, ScaleCase{0.5f, 120}, ScaleCase{0.f, -1}));

// Float frame times add up a hair short of 1 s at 50 frames a second; the wait must still end
// on the 50th frame, or every one-second countdown drifts by a frame a second.
TEST_F(Routines, OneSecondAtFiftyFramesEndsOnTheFiftiethFrame) {
    Recorder* r = Host("A");
    // Host has already run a frame, so both waits are measured from this count.
    const long start = Time::frameCount();
    long waited = -1, invoked = -1;
    r->RegisterMethod("Fire", [&invoked] { invoked = Time::frameCount(); });
    r->StartRoutine(waitThenMark(1.0, false, &waited));
    r->Invoke("Fire", 1.f);
    Frames(60, 1.f / 50.f);
    EXPECT_EQ(waited - start, 50);
    EXPECT_EQ(invoked - start, 50);
}

Routine child() {
    Journal::Write("child.begin");
    co_await NextFrame();
    Journal::Write("child.end");
}

Routine parent() {
    Journal::Write("parent.begin");
    co_await child();
    Journal::Write("parent.after");
    co_await NextFrame();
    Journal::Write("parent.end");
}

TEST_F(Routines, RunToTheFirstWaitAtOnceAndAwaitOtherRoutinesToTheirEnd) {
    Recorder* r = Host("A");
    const RoutineHandle h = r->StartRoutine(parent());
    Journal::Write("started");
    Frame();
    Frame();
    Frame();
    // Both routines begin inside StartRoutine, before "started". The first frame ends the child
    // and carries the parent on to its own NextFrame without losing a frame; the second ends the
    // parent, and the third adds nothing.
    const std::vector<std::string> expected = {"parent.begin", "child.begin", "started",    "frame", "child.end",
                                               "parent.after", "frame",       "parent.end", "frame"};
    EXPECT_EQ(Journal::lines, expected);
    EXPECT_FALSE(h.running());
}

// A ticking routine and what can happen to it, from outside or from inside its own body.
struct Ticker {
    Component* owner = nullptr;
    RoutineHandle handle;
    // What tick() does at its second tick: "stop", "destroy" or "deactivate"; other text means
    // nothing.
    std::string inside;
    int ticks = 0;
    // Set by FreeMark when the coroutine frame that holds it is destroyed.
    bool freed = false;
};
// Lives as a local in a coroutine whose loop never ends, so its destructor can run only when the
// suspended frame itself is destroyed. Its shared pointer keeps the Ticker alive until then.
struct FreeMark {
    std::shared_ptr<Ticker> t;
    ~FreeMark() { t->freed = true; }
};

Routine tick(std::shared_ptr<Ticker> t) {
    FreeMark mark{t};
    for (;;) {
        // Waiting comes before counting, so StartRoutine itself adds no tick and the count equals
        // the frames in which the routine was resumed.
        co_await NextFrame();
        ++t->ticks;
        if (t->ticks != 2) continue;
        // After any of these three actions the body still loops round to co_await; the expected
        // count of 2 shows that it is not resumed from there.
        if (t->inside == "stop") t->owner->StopRoutine(t->handle);
        if (t->inside == "destroy") Object::Destroy(t->owner->gameObject());
        if (t->inside == "deactivate") t->owner->gameObject()->SetActive(false);
    }
}

struct StopCase {
    const char* name;
    std::function<void(Recorder&, Ticker&)> outside;  // after the first tick
    std::string inside;                               // at the second tick
    int ticks;                                        // after five frames
    bool stopped;
};

class Stopping : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, EndsTheRoutineAndFreesItsFrame) {
    const StopCase& c = GetParam();
    Recorder* r = Make("A");
    auto t = std::make_shared<Ticker>();
    t->owner = r;
    t->inside = c.inside;
    // The handle is stored only after the routine has reached its first wait. That is early
    // enough, because tick() does not use it before the second tick.
    t->handle = r->StartRoutine(tick(t));
    Frames(1);
    // One frame has given the first tick; the four after this action bring the total to five.
    if (c.outside) c.outside(*r, *t);
    Frames(4);
    EXPECT_EQ(t->ticks, c.ticks);
    EXPECT_EQ(t->handle.running(), !c.stopped);
    EXPECT_EQ(t->freed, c.stopped);
}

// Stopping or deactivating from outside leaves 1 tick. Destroy leaves 2, because the object lives
// on through the next frame and is removed at its end. The inside actions are taken at tick 2, so
// they leave 2 as well. Disabling just the behaviour does not stop its routines, and all 5 ticks
// happen.
const StopCase kStops[] = {
    {"Untouched", nullptr, "", 5, false},
    {"ByHandle", [](Recorder& r, Ticker& t) { r.StopRoutine(t.handle); }, "", 1, true},
    {"ByStopAll", [](Recorder& r, Ticker&) { r.StopAllRoutines(); }, "", 1, true},
    {"ByDeactivation", [](Recorder& r, Ticker&) { r.gameObject()->SetActive(false); }, "", 1, true},
    {"ByDeactivatingAParent",
     [](Recorder& r, Ticker&) {
         // The recorder's own object is never switched off here; it becomes inactive only through
         // its new parent, and that must end the routine too.
         GameObject* p = GameObject::Create("p");
         r.transform()->SetParent(p->transform());
         p->SetActive(false);
     },
     "", 1, true},
    {"NotByDisablingTheBehaviour", [](Recorder& r, Ticker&) { r.setEnabled(false); }, "", 5, false},
    {"ByDestroyAtTheEndOfTheFrame", [](Recorder& r, Ticker&) { Object::Destroy(r.gameObject()); }, "", 2, true},
    {"ByItselfThroughItsHandle", nullptr, "stop", 2, true},
    {"ByDestroyingItsOwnObject", nullptr, "destroy", 2, true},
    {"ByDeactivatingItsOwnObject", nullptr, "deactivate", 2, true},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, Stopping, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

Routine forever(std::shared_ptr<Ticker> t) {
    FreeMark mark{t};
    for (;;) co_await NextFrame();
}
Routine awaitsForever(std::shared_ptr<Ticker> outer, std::shared_ptr<Ticker> inner) {
    FreeMark mark{outer};
    co_await forever(inner);
}

TEST_F(Routines, StoppingARoutineFreesTheRoutineItAwaits) {
    Recorder* r = Host("A");
    auto outer = std::make_shared<Ticker>(), inner = std::make_shared<Ticker>();
    const RoutineHandle h = r->StartRoutine(awaitsForever(outer, inner));
    Frames(2);
    EXPECT_FALSE(inner->freed);
    // Only the outer handle is known here. No frame runs before the checks, so both coroutine
    // frames must be freed within this call.
    r->StopRoutine(h);
    EXPECT_TRUE(inner->freed);
    EXPECT_TRUE(outer->freed);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    Recorder* r = Make("A");
    r->gameObject()->SetActive(false);
    std::vector<std::string> warnings;
    const int id = Debug::AddListener([&warnings](LogLevel l, const std::string& m) {
        if (l == LogLevel::Warning) warnings.push_back(m);
    });
    auto t = std::make_shared<Ticker>();
    const RoutineHandle h = r->StartRoutine(tick(t));
    // The listener captures a local vector by reference, so it is removed before that vector goes
    // out of scope.
    Debug::RemoveListener(id);
    EXPECT_FALSE(h.running());
    // A coroutine frame that was kept would still hold its own copy of the pointer, and the count
    // would be above 1.
    EXPECT_EQ(t.use_count(), 1);  // its frame is gone
    EXPECT_EQ(warnings.size(), 1u);
}

Routine waitUntil(const bool* flag) {
    // Captures the pointer and not the value, so each check reads the flag as the test has set it
    // by then.
    co_await WaitUntil([flag] { return *flag; });
    Journal::Write("condition met");
}

TEST_F(Routines, WaitUntilChecksOnceAFrameFromTheNextOn) {
    Recorder* r = Host("A");
    bool flag = true;
    r->StartRoutine(waitUntil(&flag));
    Journal::Write("started");  // already true, but never resumed inside StartRoutine
    // Had the condition been tested inside StartRoutine, "condition met" would come before
    // "started". The first frame now sees false and the second sees true.
    flag = false;
    Frame();
    flag = true;
    Frame();
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"started", "frame", "frame", "condition met"}));
}

class DelayedCalls : public Routines {};

TEST_F(DelayedCalls, CancelByNameOrAllAndAskWhetherPending) {
    Recorder* r = Host("A");
    r->RegisterMethod("One", [] { Journal::Write("one"); });
    r->RegisterMethod("Two", [] { Journal::Write("two"); });
    r->Invoke("One", 0.5f);
    r->Invoke("Two", 0.5f);
    EXPECT_TRUE(r->IsInvoking("One"));
    r->CancelInvoke("One");
    EXPECT_FALSE(r->IsInvoking("One"));
    EXPECT_TRUE(r->IsInvoking());
    // 40 frames are about 0.67 s, well past the 0.5 s delay, so a cancelled call that was still
    // pending would show up.
    Frames(40);
    EXPECT_EQ(Journal::lines, std::vector<std::string>{"two"});
    EXPECT_FALSE(r->IsInvoking());

    r->Invoke("One", 0.5f);
    r->Invoke("Two", 0.5f);
    r->CancelInvoke();
    Frames(40);
    EXPECT_EQ(Journal::lines, std::vector<std::string>{"two"});
}

TEST_F(DelayedCalls, RunOnInactiveObjectsButNotAfterDestruction) {
    Recorder* sleeping = Host("S");
    Recorder* doomed = Host("D");
    sleeping->RegisterMethod("Ring", [] { Journal::Write("sleeping rang"); });
    doomed->RegisterMethod("Ring", [] { Journal::Write("doomed rang"); });
    sleeping->Invoke("Ring", 0.2f);
    doomed->Invoke("Ring", 0.2f);
    // Deactivation ends routines but leaves delayed calls pending, so this one still rings at 0.2
    // s. Destroying the other object drops its call.
    sleeping->gameObject()->SetActive(false);
    Object::Destroy(doomed->gameObject());
    Frames(30);
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"S.OnDisable", "D.OnDisable", "D.OnDestroy", "sleeping rang"}));
}

TEST_F(DelayedCalls, RepeatUntilCancelledAndWarnAboutUnknownNames) {
    Recorder* r = Make("A");
    int rings = 0;
    r->RegisterMethod("Ring", [&rings] { ++rings; });
    r->InvokeRepeating("Ring", 0.5f, 0.5f);
    Frames(100);  // 1.67 s: at 0.5, 1.0 and 1.5
    EXPECT_EQ(rings, 3);
    r->CancelInvoke("Ring");
    Frames(100);
    EXPECT_EQ(rings, 3);

    std::vector<std::string> warnings;
    const int id = Debug::AddListener([&warnings](LogLevel, const std::string& m) { warnings.push_back(m); });
    r->Invoke("Missing", 0.f);
    // The name is looked for only after a frame has run, so the warning may come from the call
    // itself or from the moment it falls due.
    Frames(1);
    Debug::RemoveListener(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Missing"), std::string::npos);
}

TEST_F(DelayedCalls, AnInvokeMadeInsideAnInvokeWaitsItsOwnTime) {
    Recorder* r = Host("A");  // from frame 1
    r->RegisterMethod("Again", [r] {
        Journal::Write("again at " + std::to_string(Time::frameCount()));
        // Host leaves the count at 1 and 0.25 s is 15 frames, so the first call lands on frame 16
        // and the nested one on 31. By then the count is past 30 and the chain ends.
        if (Time::frameCount() < 30) r->Invoke("Again", 0.25f);
    });
    r->Invoke("Again", 0.25f);
    Frames(60);
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"again at 16", "again at 31"}));
}

}  // namespace
