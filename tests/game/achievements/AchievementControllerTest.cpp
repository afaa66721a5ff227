/*
 * Checks which window announces a completed achievement and that the controller lets go of its
 * events when switched off. Each test puts one achievement with a target of one into the profile,
 * adds the controller to the scene, lets a frame pass and then raises the catch event by hand. The
 * result is read from the message windows, which belong either to the fishing controller or to the
 * menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "AchievementFixture.h"
#include "game/achievements/AchievementController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"

namespace {

class AchievementControllerTest : public AchievementFixture {
protected:
    // A message window for a scene's controller.
    static PoppupController* Window(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* p = go->AddComponent<Poppup>();
        p->messageText = engine::GameObject::Create("Text", go)->AddComponent<engine::Text>();
        p->poppupGO = engine::GameObject::Create("Window", go);
        // The window starts hidden, so a later isShowing() can only come from a message raised by
        // the test.
        p->poppupGO->SetActive(false);
        auto* c = go->AddComponent<PoppupController>();
        c->poppup = p;
        return c;
    }
    void OneFishAchievement() {
        AchievementsData::Definition d;
        d.kind = "CountOfCatchedFishesAchievement";
        d.text = "Land your first fish";
        // With a target of 1, a single catch completes the achievement and brings up the message.
        d.target = 1;
        d.medal = "bronze";
        profile->achievementsData = std::make_shared<AchievementsData>();
        profile->achievementsData->achievements.push_back(AchievementsData::Make(d));
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f / 60.f);
    }
};

TEST_F(AchievementControllerTest, ACompletionDuringAGameShowsTheMessageInTheGameWindow) {
    OneFishAchievement();
    GameController* game = Game();
    game->poppupController = Window("HUD");
    engine::GameObject* go = engine::GameObject::Create("Achievements");
    go->AddComponent<AchievementController>();
    // The frame must pass before the catch, so that the new controller has started and is attached
    // when the event is raised.
    Frames();

    game->OnFishCatched.Invoke();
    const Poppup& window = *game->poppupController->poppup;
    EXPECT_TRUE(window.isShowing());
    EXPECT_EQ(window.messageText->text(),
              "Land your first fish\n\nReally good job! Visit Hall of Fame to get your reward");

    // Disabled at the scene's end: nothing listens any more, not even to Completed.
    go->SetActive(false);
    // Both ends are checked: the achievement has left the catch event, and the controller has left
    // the achievement's Completed.
    EXPECT_EQ(game->OnFishCatched.Count(), 0);
    EXPECT_EQ(profile->achievementsData->achievements[0]->Completed.Count(), 0);
}

// With the menu in the scene its window speaks, even where a fishing controller is also found.
TEST_F(AchievementControllerTest, TheMenuWindowComesFirst) {
    OneFishAchievement();
    GameController* game = Game();
    game->poppupController = Window("HUD");
    Menu();
    MenuController::instance->poppupController = Window("MenuWindow");
    engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
    Frames();
    game->OnFishCatched.Invoke();
    EXPECT_TRUE(MenuController::instance->poppupController->poppup->isShowing());
    EXPECT_FALSE(game->poppupController->poppup->isShowing());
}

}  // namespace
