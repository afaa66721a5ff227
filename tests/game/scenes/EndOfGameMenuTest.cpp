/*
 * Ends a tournament through the game controller and checks what the end-of-game menus then show
 * and do. Each test opens the scene with the same helper, forces a result, runs two frames before
 * looking, and finds parts by their path in the UI tree. A path that yields no rectangle counts as
 * not shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SceneFixture.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/Tutorial.h"

namespace {

// A tournament at the Lake, its first start's tutorial read through, ended at once as a win or a
// loss the way the development panel ends it.
class EndOfGameMenu : public SceneFixture {
protected:
    GameController* Open() {
        game::GameOptions o;
        o.mode = "tournament";
        Start(o);
        Frames(3);
        // The page limit keeps a tutorial that never closes from hanging the test.
        if (Tutorial* t = engine::FindObjectOfType<Tutorial>())
            for (int page = 0; page < 10 && t->isShowing(); ++page) t->OnCloseButtonClick();
        Frames(1);
        return GameController::insctance.get();
    }
    static std::string Card(const std::string& child) {
        return std::string(GameScene::kEndGameMenu) + "/Card/" + child;
    }
    // The button component may sit on a child of the named part, so the search goes down from it;
    // a path that finds nothing gives null.
    static engine::Button* ButtonAt(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        return rt ? rt->gameObject()->GetComponentInChildren<engine::Button>() : nullptr;
    }
};

TEST_F(EndOfGameMenu, AWinHasItsOwnTitleAndCelebrationAndTheWaysOnSitCentredOnTheCard) {
    const struct {
        const char* what;
        bool win;
        const char* title;
        bool nextLevel;
    } cases[] = {{"win", true, "VICTORY!", true}, {"loss", false, "TOURNAMENT OVER", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already set the fixture up once, so each case tears that down first
        // and starts from a fresh scene; the framework's own teardown then matches the last setup.
        TearDown();
        SetUp();
        GameController* gc = Open();
        ASSERT_NE(gc, nullptr);
        c.win ? gc->TestWin() : gc->TestLose();
        Frames(2);
        const auto* title = engine::UI::Find(Card("Title"))->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(engine::UI::FindRect(Card("Celebration")).has_value(), c.win);
        EXPECT_EQ(engine::UI::FindRect(Card("NextLevel")).has_value(), c.nextLevel);

        // The shown buttons, taken together, have the card's middle for theirs.
        const auto card = engine::UI::FindRect(std::string(GameScene::kEndGameMenu) + "/Card");
        ASSERT_TRUE(card.has_value());
        // The ends start crossed, so the first shown button replaces both. With none shown they
        // would average to 0, which the left-before-right check catches first. Buttons spanning
        // 400 to 880 have their middle at 640; after a loss the hidden NextLevel adds nothing to
        // the span.
        float left = 1e9f, right = -1e9f;
        for (const char* name : {"Replay", "NextLevel", "Menu"})
            if (const auto r = engine::UI::FindRect(Card(name))) {
                left = std::min(left, r->xMin());
                right = std::max(right, r->xMax());
            }
        ASSERT_LT(left, right);
        EXPECT_NEAR((left + right) * 0.5f, card->center().x, 2.f);
    }
}

TEST_F(EndOfGameMenu, AWonTournamentsMessageShowsOnTheCardNotUnderIt) {
    GameController* gc = Open();
    ASSERT_NE(gc, nullptr);
    gc->EndGame();  // nobody has caught anything: a tie for first, a win
    Frames(2);
    const std::string window = Card("Message/PoppupWindow");
    ASSERT_TRUE(engine::UI::FindRect(window).has_value()) << "the message window lies on the card";
    EXPECT_EQ(engine::UI::Find(window + "/MessageText")->gameObject()->GetComponent<engine::Text>()->text(),
              "Your Victory is truly deserved! Keep it up!");
}

TEST_F(EndOfGameMenu, TheSkipOfferAfterThreeLossesKeepsReplayWithinReach) {
    GameController* gc = Open();
    ASSERT_NE(gc, nullptr);
    for (int loss = 0; loss < 3; ++loss) gc->TestLose();
    Frames(2);
    ASSERT_TRUE(engine::UI::FindRect(GameScene::kLoseContinueMenu).has_value());
    const std::string replay = std::string(GameScene::kLoseContinueMenu) + "/Card/Replay";
    const auto at = engine::UI::FindRect(replay);
    ASSERT_TRUE(at.has_value()) << "the offer covers the end-of-game menu's own REPLAY";
    // A rectangle only shows that the button is laid out; the raycast at its centre must return
    // Replay's own object, so anything covering it fails here.
    EXPECT_EQ(engine::UI::Raycast(at->center()), engine::UI::Find(replay)->gameObject()) << "nothing lies over it";
    ButtonAt(replay)->Press();
    Frames(2);
    EXPECT_EQ(PlayerData::instance->loadSceneName, "game");
}

TEST_F(EndOfGameMenu, AButtonPressClicksFromASourceThatOutlivesTheScene) {
    GameController* gc = Open();
    ASSERT_NE(gc, nullptr);
    gc->TestLose();
    Frames(2);
    engine::Button* menu = ButtonAt(Card("Menu"));
    ASSERT_NE(menu, nullptr);
    menu->Press();
    // Checked before another frame runs, so the press itself must have started the sound.
    ASSERT_TRUE(ButtonClick::instance);
    EXPECT_TRUE(ButtonClick::instance->source->isPlaying());
    Frames(2);
    // Without a real scene change, the survival check below would prove nothing.
    ASSERT_NE(engine::SceneManager::GetActiveScene()->name(), GameScene::kName) << "the press left the game scene";
    EXPECT_TRUE(ButtonClick::instance && ButtonClick::instance->source) << "the click is not cut off by the change";
}

}  // namespace
