/*
 * Each scenario here acts out a small piece of object life, such as a scene load, an activation or
 * a destruction, and lists the exact journal lines it must produce. Recorder components write a
 * line for each callback they get, and the scenarios add their own markers between steps. A single
 * parameterized test runs a scenario and compares the whole journal, so extra or missing calls
 * fail as surely as misplaced ones. Several scenarios clear the journal after their setup to leave
 * only the part of interest.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

using Lines = std::vector<std::string>;

struct Scenario {
    const char* name;
    std::function<void()> run;
    Lines expected;
};

// The marker is written before the frame runs, so lines that stand ahead of it come from direct
// calls and lines behind it from the frame.
void frame() {
    Journal::Write("frame");
    Application::Frame(1.f / 60.f);
}
// Outside a scene or template build the recorder wakes inside this call, before the caller gets
// the pointer. A callback such as onAwake can therefore only be set in time while a build is
// running.
Recorder* make(const std::string& label, GameObject* parent = nullptr) {
    return GameObject::Create(label, parent)->AddComponent<Recorder>(label);
}

// The table is filled when the program starts, but its lambdas run only inside the test, after the
// fixture's setup.
const Scenario kScenarios[] = {
    {"SceneBuildWakesAfterTheBuildAndStartsBeforeTheFirstUpdate",
     [] {
         SceneManager::RegisterScene("s", [](Scene&) {
             Recorder* a = make("A");
             make("B", a->gameObject());
             Journal::Write("built");
         });
         // Loading is only requested here. The build happens during the next frame, which is why
         // "frame" comes before "built", and the new objects first start and update in the frame
         // after that.
         SceneManager::LoadScene("s");
         frame();
         frame();
     },
     {"frame", "built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "frame", "A.Start", "B.Start", "A.Update",
      "B.Update"}},

    {"ObjectsMadeInAwakeWakeAtOnceAndStartInEnableOrderAfterEveryAwake",
     [] {
         SceneManager::RegisterScene("s", [](Scene&) {
             // C wakes and is enabled while A is still inside its Awake, so C.OnEnable comes
             // before A.OnEnable. Start follows the order of enabling, which puts C.Start ahead of
             // A.Start.
             make("A")->onAwake = [](Recorder&) { make("C"); };
             make("B");
         });
         SceneManager::LoadScene("s");
         frame();
         // This leaves the Update lines out of the journal, so only the Start order is compared.
         Journal::frames = false;
         frame();
     },
     {"frame", "A.Awake", "C.Awake", "C.OnEnable", "A.OnEnable", "B.Awake", "B.OnEnable", "frame", "C.Start", "A.Start",
      "B.Start"}},

    {"ObjectBuiltInactiveWakesAtFirstActivation",
     [] {
         // The builder fills this pointer through the captured reference during the first frame,
         // so it must not be used before that frame has run.
         GameObject* go = nullptr;
         SceneManager::RegisterScene("s", [&go](Scene&) {
             go = make("A")->gameObject();
             go->SetActive(false);
         });
         SceneManager::LoadScene("s");
         frame();
         frame();
         Journal::Write("activate");
         go->SetActive(true);
         frame();
         go->SetActive(false);
         frame();
         // The second activation brings OnEnable but no new Awake or Start, since those come once
         // in a component's life.
         go->SetActive(true);
         frame();
     },
     {"frame", "frame", "activate", "A.Awake", "A.OnEnable", "frame", "A.Start", "A.Update", "A.OnDisable", "frame",
      "A.OnEnable", "frame", "A.Update"}},

    {"DeactivatingAParentDisablesTheActiveChildrenOnly",
     [] {
         Recorder* p = make("P");
         make("C", p->gameObject());
         Recorder* off = make("Off", p->gameObject());
         // Off is inactive by its own flag, so switching the parent off and on again must not
         // touch it.
         off->gameObject()->SetActive(false);
         Journal::lines.clear();
         p->gameObject()->SetActive(false);
         p->gameObject()->SetActive(true);
     },
     {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},

    {"DisabledBehaviourGetsAwakeButNoEnableOrStartUntilEnabled",
     [] {
         Recorder* r = nullptr;
         SceneManager::RegisterScene("s", [&r](Scene&) {
             r = make("A");
             // The object is active and only the behaviour is disabled, so Awake still comes with
             // the build while OnEnable and Start wait.
             r->setEnabled(false);
         });
         SceneManager::LoadScene("s");
         frame();
         frame();
         Journal::Write("enable");
         r->setEnabled(true);
         frame();
         // Both changes report at once, without a frame between them, and Start does not come
         // again.
         r->setEnabled(false);
         r->setEnabled(true);
     },
     {"frame", "A.Awake", "frame", "enable", "A.OnEnable", "frame", "A.Start", "A.Update", "A.OnDisable",
      "A.OnEnable"}},

    {"DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst",
     [] {
         Recorder* p = make("P");
         Recorder* c = make("C", p->gameObject());
         Ref<Recorder> ref = c;
         Ref<GameObject> go = p->gameObject();
         frame();
         Journal::lines.clear();
         p->onUpdate = [](Recorder& self) {
             // This only marks the tree: P still finishes its Update and C still gets its own in
             // the same frame. At the end the child is disabled and destroyed before its parent.
             Object::Destroy(self.gameObject());
             Journal::Write(self.gameObject()->isDestroying() ? "destroying" : "alive");
         };
         frame();
         // The references must have emptied themselves once the objects were freed; plain pointers
         // would dangle here.
         Journal::Write(ref ? "ref alive" : "ref empty");
         Journal::Write(go ? "object alive" : "object empty");
         frame();
     },
     {"frame", "P.Update", "destroying", "C.Update", "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy",
      "ref empty", "object empty", "frame"}},

    {"DestroyingAComponentLeavesItsObject",
     [] {
         Recorder* a = make("A");
         GameObject* go = a->gameObject();
         go->AddComponent<Recorder>("A2");
         frame();
         Journal::lines.clear();
         Object::Destroy(a);
         frame();
         // With A gone the lookup finds the second recorder, which shows that the object and its
         // other component live on.
         Journal::Write("first is " + go->GetComponent<Recorder>()->label());
     },
     {"frame", "A.Update", "A2.Update", "A.OnDisable", "A.OnDestroy", "first is A2"}},

    {"DestroyAfterADelayCountsScaledTime",
     [] {
         Recorder* a = make("A");
         frame();
         Journal::lines.clear();
         Journal::frames = false;
         Time::setTimeScale(0.5f);
         a->onDestroy = [](Recorder&) { Journal::Write("at frame " + std::to_string(Time::frameCount())); };
         // At half speed, 0.5 s of game time takes 1 s of real time, or 60 frames of 1/60 s. One
         // frame has already run, so the destruction falls in frame 61.
         Object::Destroy(a->gameObject(), 0.5f);
         // Application::Frame is called directly so that no "frame" markers enter the journal.
         for (int i = 0; i < 100; ++i) Application::Frame(1.f / 60.f);
     },
     {"A.OnDisable", "A.OnDestroy", "at frame 61"}},

    {"PauseAndQuitReachAwakeEnabledComponentsThenTheQuitHooks",
     [] {
         make("A");
         // This recorder and the disabled one are both awake already, but neither may get the
         // pause or quit calls.
         make("Inactive")->gameObject()->SetActive(false);
         make("Disabled")->setEnabled(false);
         Application::AddQuitHook([] { Journal::Write("save"); });
         Journal::lines.clear();
         Application::SetPaused(true);
         Application::SetPaused(false);
         Application::Quit();
         // However often quitting is raised, the components and the save hook hear of it once.
         Application::RaiseQuit();
         Application::RaiseQuit();
     },
     {"A.Pause(true)", "A.Pause(false)", "A.Quit", "save"}},

    {"SceneChangeDestroysTheOldSceneAndKeepsSurvivors",
     [] {
         SceneManager::RegisterScene("one", [](Scene&) {
             make("A");
             Object::DontDestroyOnLoad(make("K")->gameObject());
             // L marks itself from its own Awake and passes the component, where K is marked by
             // its object during the build. Both must survive the switch.
             make("L")->onAwake = [](Recorder& self) { Object::DontDestroyOnLoad(&self); };
         });
         SceneManager::RegisterScene("two", [](Scene&) { make("B"); });
         SceneManager::LoadScene("one");
         frame();
         frame();
         Journal::lines.clear();
         Journal::Write("load two");
         SceneManager::LoadScene("two");
         // The old scene gets one more full update in this frame. A is destroyed before B wakes,
         // and from the next frame on the survivors update ahead of B.
         frame();
         frame();
     },
     {"load two", "frame", "A.Update", "K.Update", "L.Update", "A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable",
      "frame", "B.Start", "K.Update", "L.Update", "B.Update"}},

    {"ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame",
     [] {
         Recorder* a = make("A");
         frame();
         Journal::lines.clear();
         a->onUpdate = [](Recorder& self) {
             self.onUpdate = nullptr;
             // N wakes inside this call, ahead of "added". It gets no Update in this frame because
             // its Start comes first, at the beginning of the next one.
             self.gameObject()->AddComponent<Recorder>("N");
             Journal::Write("added");
         };
         frame();
         frame();
     },
     {"frame", "A.Update", "N.Awake", "N.OnEnable", "added", "frame", "N.Start", "A.Update", "N.Update"}},

    {"InstantiateBuildsTheWholeTreeBeforeAnyAwake",
     [] {
         // The lambda is stored, not called; it runs within Instantiate, and both objects hold
         // back their Awake until it returns.
         const Template tmpl = [] {
             Recorder* r = make("R");
             make("S", r->gameObject());
             Journal::Write("built");
             return r->gameObject();
         };
         Instantiate(tmpl);
         frame();
     },
     {"built", "R.Awake", "R.OnEnable", "S.Awake", "S.OnEnable", "frame", "R.Start", "S.Start", "R.Update",
      "S.Update"}},

    {"EverythingATemplateMakesWakesAfterItsWholeBuild",
     [] {
         Recorder* existing = make("E");
         // E woke when it was made, so its lines are dropped to leave only what the template
         // causes.
         Journal::lines.clear();
         const Template inner = [] { return make("N")->gameObject(); };
         // Waking waits for the outermost build and then follows the order of creation. That
         // includes objects outside the returned tree, a component added to an object that was
         // already awake, and whatever a nested Instantiate made.
         const Template outer = [existing, inner] {
             Recorder* r = make("R");
             make("Loose");  // a second root
             existing->gameObject()->AddComponent<Recorder>("E2");
             Instantiate(inner);  // nested, not parented
             Journal::Write("built");
             return r->gameObject();
         };
         Instantiate(outer);
     },
     {"built", "R.Awake", "R.OnEnable", "Loose.Awake", "Loose.OnEnable", "E2.Awake", "E2.OnEnable", "N.Awake",
      "N.OnEnable"}},
};

class Lifecycle : public coretest::CoreTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Lifecycle, CallbacksComeInContractOrder) {
    GetParam().run();
    EXPECT_EQ(Journal::lines, GetParam().expected);
}

// The scenario's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, Lifecycle, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) { return std::string(i.param.name); });

}  // namespace
