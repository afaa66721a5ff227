// The fish journal in the game scene: the catch card opens it in free fishing and holds the game
// while it is open; in a tournament the card is no button while the clock runs, and the journal
// opens from the end-of-game menu once it is over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/fishing/GameController.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SceneFixture.h"
#include "game/tournament/FishInfoController.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/Tutorial.h"

namespace {

class GameJournal : public SceneFixture {
protected:
    void TearDown() override {
        engine::Input::RemoveSource(&input);
        SceneFixture::TearDown();
    }
    GameController* Open(const char* mode) {
        game::GameOptions o;
        o.mode = mode;
        Start(o);
        Frames(3);
        if (Tutorial* t = engine::FindObjectOfType<Tutorial>())
            for (int page = 0; page < 10 && t->isShowing(); ++page) t->OnCloseButtonClick();
        Frames(1);
        engine::Input::AddSource(&input);
        return GameController::insctance.get();
    }
    static bool Shown(const std::string& path) { return engine::UI::FindRect(path).has_value(); }
    static constexpr const char* kJournal = "HUD/FishJournal";

    engine::ScriptedInput input;
};

TEST_F(GameJournal, InFreeFishingTheCatchCardOpensTheJournalAndHoldsTheGame) {
    GameController* gc = Open("free");
    ASSERT_TRUE(gc && gc->fishInfo && gc->fishInfo->journalButton);
    gc->fishInfo->ShowInfo(4.f);
    Frames(2);
    engine::Button* card = gc->fishInfo->journalButton.get();
    ASSERT_TRUE(card->interactable());
    EXPECT_TRUE(gc->fishInfo->journalHint->activeSelf());
    card->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Shown(kJournal));
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the game runs on under the journal";
    Frames(300);
    EXPECT_TRUE(gc->fishInfo->gameObject()->activeSelf()) << "the card's time ran while the game was held";
    // Esc closes it, not the pause menu under it; the game goes on where it was.
    input.KeyPress(engine::Time::unscaledTime(), engine::KeyCode::Escape);
    Frames(3);
    EXPECT_FALSE(Shown(kJournal));
    EXPECT_FALSE(gc->gameMenu->paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(GameJournal, InATournamentTheJournalWaitsForTheEndOfGameMenu) {
    GameController* gc = Open("tournament");
    ASSERT_TRUE(gc && gc->fishInfo && gc->fishInfo->journalButton);
    gc->fishInfo->ShowInfo(4.f);
    Frames(2);
    EXPECT_FALSE(gc->fishInfo->journalButton->interactable()) << "a tap would stop the clock";
    EXPECT_FALSE(gc->fishInfo->journalHint->activeSelf());

    gc->TestLose();
    Frames(2);
    engine::RectTransform* button = engine::UI::Find(std::string(GameScene::kEndGameMenu) + "/Card/Journal");
    ASSERT_TRUE(button);
    button->gameObject()->GetComponentInChildren<engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Shown(kJournal));
    gc->gameMenu->ShowJournal(false);
    Frames(2);
    EXPECT_FALSE(Shown(kJournal));
    EXPECT_TRUE(Shown(GameScene::kEndGameMenu));
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the end-of-game menu holds the game still";
}

}  // namespace
