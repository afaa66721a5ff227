/*
 * Checks the helpers that manage a static instance slot for plain behaviours. Two of the classes
 * claim their slot in Awake and store whether they won it, while the third never registers itself
 * and is found by a search on demand. The tests compare the slot with the objects they made, after
 * the frames in which removals and scene loads take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/core/StaticInstance.h"

namespace {

class Keeper : public engine::Behaviour {
public:
    static inline engine::Ref<Keeper> instance;
    bool kept = false;
    // The result tells the object whether it holds the slot: true for the first, false for a later
    // one, which stays in the scene.
    void Awake() override { kept = StaticInstance::KeepFirst(instance, this); }
};

class RunKeeper : public engine::Behaviour {
public:
    static inline engine::Ref<RunKeeper> instance;
    bool kept = false;
    void Awake() override { kept = StaticInstance::KeepFirstForTheRun(instance, this); }
};

class Found : public engine::Behaviour {
public:
    static inline engine::Ref<Found> instance;
    // The slot is given up from OnDestroy, so it empties in the frame that carries out the
    // destruction.
    void OnDestroy() override { StaticInstance::Forget(instance, this); }
};

class StaticInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        // An empty scene, so whatever is still there after loading it was carried over from
        // before.
        engine::SceneManager::RegisterScene("next", [](engine::Scene&) {});
    }
    void TearDown() override { engine::ResetEngineForTests(); }
    static void frame() { engine::Application::Frame(1.f / 60.f); }
};

TEST_F(StaticInstanceTest, TheFirstKeepsTheInstanceAndALaterOneIsLeftAlone) {
    auto* first = engine::GameObject::Create("first")->AddComponent<Keeper>();
    auto* second = engine::GameObject::Create("second")->AddComponent<Keeper>();
    const engine::Ref<Keeper> secondRef(second);
    frame();
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_TRUE(first->kept);
    // Fatal on failure, because the next line reads through the raw pointer.
    ASSERT_TRUE(secondRef);
    EXPECT_FALSE(second->kept);
}

TEST_F(StaticInstanceTest, ForTheRunTheFirstOutlivesALoadAndALaterCopyLosesItsWholeObject) {
    auto* first = engine::GameObject::Create("first")->AddComponent<RunKeeper>();
    engine::GameObject* copy = engine::GameObject::Create("copy");
    // The child is attached before RunKeeper is added, so it is already part of the object that
    // loses the contest.
    const engine::Ref<engine::GameObject> copyRef(copy), childRef(engine::GameObject::Create("child", copy));
    copy->AddComponent<RunKeeper>();
    frame();
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(first->kept);

    engine::SceneManager::LoadScene("next");
    frame();
    frame();
    ASSERT_TRUE(RunKeeper::instance);
    EXPECT_EQ(RunKeeper::instance.get(), first);
}

TEST_F(StaticInstanceTest, FoundOnTheFirstAskAndForgottenWhenItGoes) {
    EXPECT_EQ(StaticInstance::FindOnce(Found::instance), nullptr);
    auto* found = engine::GameObject::Create("found")->AddComponent<Found>();
    frame();
    // The earlier ask returned null and did not settle the matter: a later ask searches again and
    // finds the new object.
    EXPECT_EQ(StaticInstance::FindOnce(Found::instance), found);
    engine::Object::Destroy(found->gameObject());
    frame();
    EXPECT_FALSE(Found::instance);
    EXPECT_EQ(StaticInstance::FindOnce(Found::instance), nullptr);
}

}  // namespace
