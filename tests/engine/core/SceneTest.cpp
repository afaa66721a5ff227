/*
 * Checks how objects are found by tag, type, name or path, how layer names map to numbers, and how
 * scenes are loaded and templates instantiated. CoreTest gives each test a fresh engine, and the
 * lookups run against what the test has built in it. Inactive objects drop out of these lookups
 * unless FindObjectsOfType is told to include them. The async load test also reads the Journal,
 * which shows in what order the old scene goes and the new one wakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class Marker : public Component {};
// Derives from Marker so that a search for Marker must find it too, while a search for Special
// must pass over a plain Marker.
class Special : public Marker {};

class Scenes : public coretest::CoreTest {};

TEST_F(Scenes, TagsAndLayersByName) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(a->tag(), "Untagged");
    a->setTag("Player");
    b->setTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{a});
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);

    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    const int water = LayerMask::NameToLayer("Water");
    const int fish = LayerMask::NameToLayer("FishTest");
    EXPECT_GT(fish, water);
    // Asking again must give the same number, so that code can keep a layer number once it has
    // looked it up.
    EXPECT_EQ(LayerMask::NameToLayer("FishTest"), fish);
    EXPECT_EQ(LayerMask::LayerToName(fish), "FishTest");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // A mask has one bit per layer number, so Default, being layer 0, adds the value 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), (1 << 0) | (1 << water));
    EXPECT_EQ(LayerMask::GetMask({""}), 0);
}

TEST_F(Scenes, FindObjectsOfTypeAndByNameOrPath) {
    GameObject* hud = GameObject::Create("HUD");
    GameObject* button = GameObject::Create("FishingButton", hud);
    GameObject* menu = GameObject::Create("Menu");
    GameObject* other = GameObject::Create("FishingButton", menu);
    GameObject* hidden = GameObject::Create("Hidden", hud);
    Marker* m = button->AddComponent<Marker>();
    Special* s = other->AddComponent<Special>();
    Marker* off = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(FindObjectOfType<Marker>(), m);
    EXPECT_EQ(FindObjectOfType<Special>(), s);
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{m, s}));
    // The component on the hidden object was added last and still comes before s: the order
    // follows the hierarchy, with HUD's children ahead of Menu's, and not the order of creation.
    EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{m, off, s}));

    // Two active objects have this name; the one under the earlier root is returned.
    EXPECT_EQ(GameObject::Find("FishingButton"), button);
    EXPECT_EQ(GameObject::Find("HUD/FishingButton"), button);
    EXPECT_EQ(GameObject::Find("Menu/FishingButton"), other);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // only active objects
    EXPECT_EQ(GameObject::Find("HUD/Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
    GameObject* canvas = GameObject::Create("Canvas");
    hud->transform()->SetParent(canvas->transform());
    EXPECT_EQ(GameObject::Find("HUD/FishingButton"), button);  // the path may start below a root
    // A leading slash ties the path to a root, and HUD is now below Canvas.
    EXPECT_EQ(GameObject::Find("/HUD/FishingButton"), nullptr);
    EXPECT_EQ(GameObject::Find("/Canvas/HUD/FishingButton"), button);

    // The whole subtree moves to the persistent scene, so the child reports that scene as well.
    Object::DontDestroyOnLoad(menu);
    EXPECT_EQ(menu->scene(), SceneManager::persistentScene());
    EXPECT_EQ(other->scene(), SceneManager::persistentScene());
    EXPECT_EQ(GameObject::Find("Menu/FishingButton"), other);  // survivors are searched too
}

TEST_F(Scenes, AsyncLoadBuildsAStepAFrameAndHoldsAtNinetyPercent) {
    SceneManager::RegisterScene("old", [](Scene&) { Make("Old"); });
    SceneManager::RegisterSceneSteps("new", {[](Scene&) { Make("S1"); }, [](Scene&) { Make("S2"); },
                                             [](Scene&) { Make("S3"); }, [](Scene&) { Make("S4"); }});
    SceneManager::LoadScene("old");
    Frames(1);
    Journal::frames = false;
    // "old" is already loaded and awake here but has not started, which is why Old.Start is the
    // first line after this.
    Journal::lines.clear();

    std::vector<std::string> loaded;
    // Added after "old" has loaded, so only "new" is recorded.
    SceneManager::sceneLoaded.Add([&loaded](const std::string& n) { loaded.push_back(n); });
    auto op = SceneManager::LoadSceneAsync("new");
    // Set before the first frame runs, so the load cannot activate the scene as soon as the last
    // step is done.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.Add([&completed] { completed = true; });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(op->progress);
    }
    // Four steps share the first 0.9 of the progress, 0.225 for each. Frames five and six have
    // nothing left to build and wait at 0.9.
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f),
                                               std::vector<float>{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "old");
    EXPECT_EQ(GameObject::Find("S1"), nullptr);  // built but not loaded: not found, not awake
    EXPECT_EQ(Journal::lines, std::vector<std::string>{"Old.Start"});

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "new");
    EXPECT_EQ(loaded, std::vector<std::string>{"new"});
    EXPECT_NE(GameObject::Find("S4"), nullptr);
    // The old scene is torn down before anything new wakes. The new objects then wake in the order
    // of their steps, each enabled right after its Awake, and no Start has run by the end of this
    // frame.
    const std::vector<std::string> expected = {"Old.Start",   "Old.OnDisable", "Old.OnDestroy", "S1.Awake",
                                               "S1.OnEnable", "S2.Awake",      "S2.OnEnable",   "S3.Awake",
                                               "S3.OnEnable", "S4.Awake",      "S4.OnEnable"};
    EXPECT_EQ(Journal::lines, expected);
}

TEST_F(Scenes, UnknownSceneNamesAreReportedAndChangeNothing) {
    std::vector<std::string> errors;
    const int id = Debug::AddListener([&errors](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors.push_back(m);
    });
    SceneManager::LoadScene("Nowhere");
    // An unknown name still yields an operation that can be read; it just does not become done.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Frames(2);
    Debug::RemoveListener(id);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(op->isDone);
    // "Untitled" is the scene that is active in a fresh engine, so neither failed load has
    // replaced it.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(Scenes, InstantiatePlacesTheTemplateUnderAParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->setPosition({10, 0, 0});
    const Template bobber = [] {
        GameObject* root = GameObject::Create("Bobber");
        GameObject::Create("Float", root);
        return root;
    };
    // With no position given, the copy sits at the parent's origin, (10, 0, 0).
    GameObject* a = SceneManager::Instantiate(bobber, parent);
    // The given position is in world space: the copy lands on (1, 2, 3) and not on (11, 2, 3).
    GameObject* b = SceneManager::Instantiate(bobber, Vector3{1, 2, 3}, Quat::Euler(0, 90, 0), parent);
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(a->transform()->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(b->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_NE(b->transform()->Find("Float"), nullptr);
    EXPECT_EQ(SceneManager::Instantiate(Template{}), nullptr);
}

}  // namespace
