/*
 * Runs the loading screen frame by frame and checks where it leads. Each test writes a target
 * scene name into a profile that survives scene changes, enters "loading" and steps the engine
 * until the expected scene is active, sampling the slider on the way. One target is registered and
 * must come up; the other is not, and must end in the menu with a single error.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/core/PlayerData.h"
#include "game/scenes/LoadingScene.h"
#include "game/ui/Loading.h"

namespace {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        LoadingScene::Register();
        // Targets built over several frames, so the bar has something to show.
        for (const char* name : {"game", "Menu"})
            engine::SceneManager::RegisterSceneSteps(name, std::vector<engine::SceneBuilder>(4, [name](engine::Scene&) {
                                                         engine::GameObject::Create(std::string(name) + " part");
                                                     }));
        engine::GameObject* go = engine::GameObject::Create("Profile");
        profile = go->AddComponent<PlayerData>();
        // The target name lives in this component, so it has to outlive the switch to the loading
        // scene.
        engine::Object::DontDestroyOnLoad(go);
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    // Goes to the loading screen and records the bar's value each frame until `target` is up.
    std::vector<float> LoadThrough(const std::string& target) {
        engine::SceneManager::LoadScene("loading");
        std::vector<float> bar;
        // The cap of 30 frames ends the loop when the target never comes up, so callers check the
        // active scene themselves.
        for (int frame = 0; frame < 30; ++frame) {
            engine::Application::Frame(1.f / 60.f);
            if (auto* l = engine::FindObjectOfType<Loading>()) bar.push_back(l->loadingSlider->value());
            if (engine::SceneManager::GetActiveScene()->name() == target) break;
        }
        return bar;
    }

    PlayerData* profile = nullptr;
};

TEST_F(LoadingTest, TheLoadingSceneLoadsTheProfilesTargetAndFillsTheBar) {
    profile->loadSceneName = "game";
    const std::vector<float> bar = LoadThrough("game");
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "game");
    // Also keeps bar.back() below from running on an empty vector.
    ASSERT_GE(bar.size(), 3u);
    for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]);
    EXPECT_GT(bar.back(), 0.f);
    EXPECT_NE(engine::GameObject::Find("game part"), nullptr);
}

TEST_F(LoadingTest, ATargetThatDoesNotExistGoesToTheMenuWithOneLine) {
    std::vector<std::string> errors;
    const int id = engine::Debug::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    profile->loadSceneName = "gmae";
    LoadThrough("Menu");
    // The listener holds a reference to the local errors, so it goes before that vector does.
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'gmae'"), std::string::npos) << errors[0];
}

}  // namespace
