/*
 * Plays practice sessions in the real game scene, headless, checking when training is offered and
 * how a strike series or an arrow run starts, ends, is called off or freezes. Each test calls
 * Open, which starts the game in a mode, closes the tutorial and sets gc; it then drives the
 * returned TrainingMenu and steps frames so the scene can react. Results are read from the HUD by
 * path and from the controllers through gc, so Open must come first. One frame is 1/60 s, so 60
 * frames make a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/TrainingHud.h"
#include "game/ui/TrainingMenu.h"
#include "game/ui/Tutorial.h"

namespace {

// The real game scene with the first start's tutorial read through, so game time runs.
class TrainingTest : public SceneFixture {
protected:
    TrainingMenu* Open(const std::string& mode) {
        game::GameOptions o;
        o.mode = mode;
        Start(o);
        Frames(3);
        if (Tutorial* t = engine::FindObjectOfType<Tutorial>())
            for (int page = 0; page < 10 && t->isShowing(); ++page) t->OnCloseButtonClick();
        Frames(1);
        // Belongs to the scene just started, so each Open fetches it afresh.
        gc = GameController::insctance.get();
        return engine::FindObjectOfType<TrainingMenu>();
    }
    bool Shown(const char* path) { return engine::UI::FindRect(path).has_value(); }
    bool LookFree() { return gc->player->GetComponent<FirstPersonLook>()->isActiveControl(); }

    GameController* gc = nullptr;
};

TEST_F(TrainingTest, TheButtonIsOfferedInFreeFishingWhileNoAttemptIsUnderWay) {
    ASSERT_NE(Open("tournament"), nullptr);
    EXPECT_FALSE(Shown(TrainingHud::kTrainingButton)) << "a tournament has no time for practice";

    // A second game within one test needs the engine reset by hand; gc is stale from here until
    // Open sets it again.
    TearDown();
    SetUp();
    TrainingMenu* menu = Open("free");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Shown(TrainingHud::kTrainingButton));
    gc->OnFishingButtonClick();  // aiming
    Frames(2);
    EXPECT_FALSE(Shown(TrainingHud::kTrainingButton));
    // Calls the handler directly although its button is hidden, so the refusal has to come from
    // the menu itself.
    menu->OnTrainingButtonClick();
    Frames(1);
    EXPECT_FALSE(Shown("HUD/TrainingChooser")) << "not during an attempt";
}

TEST_F(TrainingTest, AStrikeSeriesHoldsTheLookAndEndsOnItsResultCard) {
    TrainingMenu* menu = Open("free");
    ASSERT_NE(menu, nullptr);
    menu->OnTrainingButtonClick();
    Frames(1);
    EXPECT_TRUE(Shown(TrainingHud::kStrikeChoice));
    menu->StartStrike();
    Frames(2);
    EXPECT_FALSE(LookFree());
    EXPECT_FALSE(Shown("HUD/FishingButton")) << "the catch button takes its place";
    EXPECT_FALSE(Shown(TrainingHud::kCatchButton)) << "not in the start delay";
    // The still marker's three seconds are counted down where the catch button will come.
    const auto countdown = [] {
        engine::RectTransform* rt = engine::UI::Find("HUD/StrikeCountdown/Seconds");
        // A missing or hidden label reads as empty, which lets the last countdown check mean
        // "gone".
        return rt && engine::UI::RectOf(rt) ? rt->gameObject()->GetComponent<engine::Text>()->text() : std::string();
    };
    EXPECT_EQ(countdown(), "3");
    // 2 + 130 frames are 2.2 s, leaving 0.8 s, shown as 1; the next 70 bring it to about 3.4 s,
    // past the delay.
    Frames(130);
    EXPECT_EQ(countdown(), "1");
    Frames(70);
    ASSERT_TRUE(Shown(TrainingHud::kCatchButton));
    EXPECT_EQ(countdown(), "") << "gone once the marker moves";
    for (int i = 0; i < 3; ++i) {
        gc->slides->OnCatchButtonClick();
        Frames(5);
    }
    EXPECT_TRUE(Shown(TrainingHud::kResultCard));
    EXPECT_EQ(menu->lastResult(), "Strike practice: Good " + std::to_string(gc->slides->goodTries) + "    Bad " +
                                      std::to_string(gc->slides->badTries));
    EXPECT_EQ(gc->slides->goodTries + gc->slides->badTries, 3) << "counted from this series only";
    EXPECT_TRUE(LookFree());
    EXPECT_TRUE(Shown("HUD/FishingButton"));
}

TEST_F(TrainingTest, AnArrowRunPutsTheRodAwayFromItsLeadInAndACastThereCallsItOff) {
    TrainingMenu* menu = Open("free");
    ASSERT_NE(menu, nullptr);
    menu->StartArrows();
    Frames(30);
    ASSERT_TRUE(Shown("HUD/ArrowsLeadIn"));
    EXPECT_FALSE(Shown("HUD/FishingButton")) << "no START under the get-ready banner";
    EXPECT_FALSE(LookFree());
    engine::ScriptedInput keys;
    engine::Input::AddSource(&keys);
    // Stamped just ahead of the current unscaled time, so the press falls within the five frames
    // (about 0.08 s) stepped next.
    keys.KeyPress(engine::Time::unscaledTime() + 0.001, engine::KeyCode::Space, 0.05);
    Frames(5);
    engine::Input::RemoveSource(&keys);
    EXPECT_FALSE(Shown("HUD/CastSlider")) << "nor a cast from the key that stands for it";
    EXPECT_TRUE(gc->arrows->isInLeadIn());
    // A cast started all the same (the fishing loop's own call) gives the fishing way.
    gc->OnFishingButtonClick();
    // Long enough to tell: the pause test sees the strip 200 frames after StartArrows, so a run
    // still alive would show it, or its result card, by now.
    Frames(300);
    EXPECT_FALSE(gc->arrows->isStripShown());
    EXPECT_EQ(menu->running(), TrainingMenu::Series::None);
    EXPECT_FALSE(Shown(TrainingHud::kResultCard));
    EXPECT_TRUE(LookFree()) << "aiming needs the look";
}

TEST_F(TrainingTest, PausingFreezesAnArrowRun) {
    TrainingMenu* menu = Open("free");
    ASSERT_NE(menu, nullptr);
    menu->StartArrows();
    Frames(200);
    ASSERT_TRUE(gc->arrows->isStripShown());
    const float x = gc->arrows->waitingArrowX();
    engine::Time::setTimeScale(0.f);
    // Ten seconds' worth of frames still step, but with the time scale at 0 the arrow must not
    // move.
    Frames(600);
    EXPECT_FLOAT_EQ(gc->arrows->waitingArrowX(), x);
    EXPECT_TRUE(gc->arrows->isStripShown());
    engine::Time::setTimeScale(1.f);
    Frames(900);
    EXPECT_TRUE(Shown(TrainingHud::kResultCard));
}

}  // namespace
