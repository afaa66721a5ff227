/*
 * Runs the two singleton base classes through real engine frames and checks who holds the instance
 * and which hooks ran. The hooks of the two small test classes append a word and the object's name
 * to one shared list, so a single comparison covers both the order of the hooks and the absence of
 * unwanted ones. Removal of objects takes effect in a frame, so the tests create or destroy, run
 * frames, and then look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonPersistant.h"

namespace singleton_test {

std::vector<std::string> calls;

// Records each hook with the name of its object.
class Music : public Velk::Utils::Singleton<Music> {
public:
    void SaveState() override { calls.push_back("save " + gameObject()->name()); }

protected:
    void GameSetup() override { calls.push_back("setup " + gameObject()->name()); }
    void GameDestroy() override { calls.push_back("destroy " + gameObject()->name()); }
};

class Profile : public Velk::Utils::SingletonPersistant<Profile> {
protected:
    void GameSetup() override {
        // This override replaces the base's step, so the base version has to be called by hand.
        // Inside the class the bare template name stands for SingletonPersistant<Profile>.
        SingletonPersistant::GameSetup();
        calls.push_back("setup " + gameObject()->name());
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        // Emptied after the reset, so an entry added while old objects are torn down cannot reach
        // the next test.
        calls.clear();
    }
    void TearDown() override { engine::ResetEngineForTests(); }
    static void frame() { engine::Application::Frame(1.f / 60.f); }
};

TEST_F(SingletonTest, TheFirstKeepsTheInstanceAndADuplicateRemovesItsWholeObject) {
    EXPECT_FALSE(Music::IsActive());
    auto* first = engine::GameObject::Create("first")->AddComponent<Music>();
    engine::GameObject* dupObject = engine::GameObject::Create("second");
    auto* dupChild = engine::GameObject::Create("child", dupObject);
    auto* dup = dupObject->AddComponent<Music>();
    // Taken while both objects still exist: after the frame the raw pointers would dangle, whereas
    // a Ref tests false once its object is gone.
    const engine::Ref<engine::GameObject> dupRef(dupObject), childRef(dupChild);

    EXPECT_EQ(Music::Instance(), first);
    EXPECT_TRUE(Music::IsActive());
    EXPECT_EQ(dup->TypeName, "singleton_test::Music");
    EXPECT_EQ(first->TypeName, "singleton_test::Music");
    frame();
    EXPECT_FALSE(dupRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Music::Instance(), first);
    // The duplicate neither set up nor saved nor tore down.
    EXPECT_EQ(calls, (std::vector<std::string>{"setup first"}));
}

TEST_F(SingletonTest, DestroyingTheInstanceSavesThenTearsDownAndALaterOneTakesOver) {
    auto* first = engine::GameObject::Create("first")->AddComponent<Music>();
    frame();
    // Destroying the object is only a request until the next frame, which then gives "save first"
    // before "destroy first".
    engine::Object::Destroy(first->gameObject());
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"setup first", "save first", "destroy first"}));
    EXPECT_FALSE(Music::Instance());
    EXPECT_FALSE(Music::IsActive());

    auto* next = engine::GameObject::Create("next")->AddComponent<Music>();
    // No frame has run since AddComponent, so taking over the instance and the setup hook both
    // happen inside that call.
    EXPECT_EQ(Music::Instance(), next);
    EXPECT_EQ(calls.back(), "setup next");
}

TEST_F(SingletonTest, PauseResumeAndQuitEachSave) {
    engine::GameObject::Create("m")->AddComponent<Music>();
    frame();
    // Drops "setup m", which leaves one save each for the pause, the resume and the quit.
    calls.clear();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    engine::Application::RaiseQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"save m", "save m", "save m"}));
}

TEST_F(SingletonTest, APersistentInstanceOutlivesSceneLoadsAndReloadedCopiesGo) {
    // The builder runs at each load, so each reload of the scene brings a fresh copy that competes
    // with the kept one.
    engine::SceneManager::RegisterScene(
        "Menu", [](engine::Scene&) { engine::GameObject::Create("profile")->AddComponent<Profile>(); });
    engine::SceneManager::LoadScene("Menu");
    frame();
    const engine::Ref<Profile> kept = Profile::Instance();
    ASSERT_TRUE(kept);
    for (int i = 0; i < 2; ++i) {
        engine::SceneManager::LoadScene("Menu");
        frame();
        frame();
    }
    EXPECT_EQ(Profile::Instance(), kept.get());
    EXPECT_EQ(kept->gameObject()->scene(), engine::SceneManager::persistentScene());
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Profile>().size(), 1u);
    // Three loads built three profiles, yet there is one entry: the two later copies went without
    // reaching their setup.
    EXPECT_EQ(calls, (std::vector<std::string>{"setup profile"}));
}

}  // namespace singleton_test
