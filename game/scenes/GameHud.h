// GameHud: builds the game scene's HUD canvas — the fishing button, the tension gauge with its reel
// dial, the casting slider, the swipe prompts, the pop-up texts, the message line, the catch
// tables, the joystick, the slow-motion wash and the pause, end-of-game and lose-continue menus —
// with the catch card, the countdown, the leaderboards, the message window and the tutorial pages;
// the HUD controller, the casting slider controller and the swipe prompts on it, every button bound
// to the fishing controller or the HUD.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class GameController;
class GameMenuController;
class StartFishingSliderController;
class Swipes;
class PlayerTableController;
class PoppupController;
class FishInfoController;
class Timer;
class Tutorial;

class GameHud {
public:
    struct Parts {
        engine::GameObject* root = nullptr;
        GameMenuController* menu = nullptr;
        StartFishingSliderController* castSlider = nullptr;
        Swipes* swipes = nullptr;
        PlayerTableController* freeTable = nullptr;
        PlayerTableController* tournamentTable = nullptr;
        PoppupController* poppupController = nullptr;
        FishInfoController* fishInfo = nullptr;
        Timer* timer = nullptr;
        Tutorial* tutorial = nullptr;
        engine::RectTransform* joystick = nullptr;
        engine::RectTransform* joystickKnob = nullptr;
        engine::GameObject* slowMotionEffect = nullptr;
    };

    // `game` receives the fishing button's click, press and release; `locationName` and `level`
    // (1-based) title the catch tables.
    static Parts Build(GameController* game, const std::string& locationName, int level);
    // Puts the HUD's windows (pause, settings, end of game, lose-continue, tutorial, rate-us) over
    // whatever was added to the HUD after them, in their own order. Call once the HUD is complete.
    static void RaiseWindows(engine::GameObject* hud);
};
