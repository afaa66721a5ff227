#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {

class Switch : public Behaviour {};

// root ─ a ─ a1
//      └ b (Switch)
struct Tree {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    Switch* sw = b->AddComponent<Switch>();
};

class HierarchyVersion : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        SceneManager::RegisterScene("Other", [](Scene&) { GameObject::Create("elsewhere"); });
    }
};

// Caches of searches by name and of walks over the trees trust the version: every change that
// could give such a search another answer has to move it, or a stale answer would be kept.
TEST_F(HierarchyVersion, EveryChangeToWhatTreeWalksSeeMovesIt) {
    const struct {
        std::string what;
        std::function<void(Tree&)> change;
    } cases[] = {
        {"an object made", [](Tree& t) { GameObject::Create("new", t.a); }},
        {"a root made", [](Tree&) { GameObject::Create("new"); }},
        {"a component added", [](Tree& t) { t.a->AddComponent<Switch>(); }},
        {"an object renamed", [](Tree& t) { t.a1->setName("renamed"); }},
        {"an object deactivated", [](Tree& t) { t.a->SetActive(false); }},
        {"a behaviour disabled", [](Tree& t) { t.sw->setEnabled(false); }},
        {"a new parent", [](Tree& t) { t.a1->transform()->SetParent(t.b->transform()); }},
        {"to the scene root", [](Tree& t) { t.a->transform()->SetParent(nullptr); }},
        {"another sibling place", [](Tree& t) { t.b->transform()->SetAsFirstSibling(); }},
        {"marked for destruction", [](Tree& t) { Object::Destroy(t.a1); }},
        {"a component marked for removal", [](Tree& t) { Object::Destroy(t.sw); }},
        {"kept across scene loads", [](Tree& t) { Object::DontDestroyOnLoad(t.b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Application::ResetForTests();
        Tree t;
        Frame();
        const auto before = GameObject::hierarchyVersion();
        c.change(t);
        EXPECT_GT(GameObject::hierarchyVersion(), before);
    }
}

// What happens at the end of the frame moves it again: the freeing itself and a scene switch.
TEST_F(HierarchyVersion, FreeingAndSceneSwitchesAtTheEndOfTheFrameMoveIt) {
    const Tree t;
    Frame();
    Object::Destroy(t.a1);
    Object::Destroy(t.sw);
    auto v = GameObject::hierarchyVersion();
    Frame();
    EXPECT_GT(GameObject::hierarchyVersion(), v);
    EXPECT_EQ(t.a->transform()->childCount(), 0);

    SceneManager::LoadScene("Other");
    v = GameObject::hierarchyVersion();
    Frame();
    EXPECT_GT(GameObject::hierarchyVersion(), v);
    EXPECT_NE(GameObject::Find("elsewhere"), nullptr);
}

// Poses, tags and repeated settings move nothing, so frames that only animate keep the caches.
TEST_F(HierarchyVersion, PosesTagsAndRepeatedSettingsLeaveItAlone) {
    const Tree t;
    Frame();
    const auto v = GameObject::hierarchyVersion();
    t.a->transform()->setPosition({1, 2, 3});
    t.a1->transform()->setLocalEulerAngles({0, 90, 0});
    t.b->setTag("Player");
    t.a->SetActive(true);
    t.sw->setEnabled(true);
    t.b->transform()->SetSiblingIndex(1);
    t.a1->transform()->SetParent(t.a->transform());
    Frame();
    EXPECT_EQ(GameObject::hierarchyVersion(), v);
}

}  // namespace
