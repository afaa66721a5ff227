// A small game scene for the HUD, swipe and effect tests: the real fishing controller with a rig
// whose bobber is out on the water, the HUD with its nine pop-up texts, pause and end-of-game
// menus, the three swipe prompts, the swipe recognition and the time-scale controller, wired as
// the game scene wires them, and a scripted pointer and keyboard.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/Swipes.h"
#include "game/fishing/TimeScaleController.h"
#include "game/fishing/TouchController.h"
#include "game/ui/GameMenuController.h"

struct HudScene {
    static constexpr float kDt = 1.f / 60.f;

    engine::ScriptedInput input;
    engine::GameObject* root = nullptr;
    GameController* gc = nullptr;
    PlayerController* rig = nullptr;
    BobbersController* bobber = nullptr;
    GameMenuController* hud = nullptr;
    Swipes* swipes = nullptr;
    TouchController* touch = nullptr;
    TimeScaleController* tsc = nullptr;
    engine::ParticleSystem* splash = nullptr;  // not simulated here: each splash adds 30 for good
    engine::GameObject* slowMotion = nullptr;
    engine::GameObject* pauseUI = nullptr;
    engine::GameObject* endGameUI = nullptr;
    engine::GameObject* hudPart = nullptr;  // hidden by the end-of-game menu
    std::vector<engine::GameObject*> poppups;
    std::vector<engine::GameObject*> prompts;

    // Events raised by the swipe recognition, in order: "left", "right", "up", "down".
    std::vector<std::string> raised;

    HudScene() {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::Input::Install();
        engine::Input::AddSource(&input);
        engine::Tweens::Install();

        using engine::GameObject;
        root = GameObject::Create("Game");
        root->SetActive(false);
        tsc = root->AddComponent<TimeScaleController>();
        slowMotion = GameObject::Create("SlowMotion", root);
        slowMotion->SetActive(false);
        tsc->slowMotionScreenEffectGO = slowMotion;

        GameObject* hudGo = GameObject::Create("HUD", root);
        hud = hudGo->AddComponent<GameMenuController>();
        for (int i = 0; i < 9; ++i) {
            GameObject* p = GameObject::Create(GameMenuController::kPoppupTexts[static_cast<std::size_t>(i)], hudGo);
            p->SetActive(false);
            poppups.push_back(p);
            hud->poppupTextGOs.emplace_back(p);
        }
        pauseUI = GameObject::Create("Pause", hudGo);
        pauseUI->SetActive(false);
        endGameUI = GameObject::Create("EndGame", hudGo);
        endGameUI->SetActive(false);
        hudPart = GameObject::Create("FishingButton", hudGo);
        hud->PauseUI = pauseUI;
        hud->EndGameUI = endGameUI;
        hud->DeactiveOnEndObjects.emplace_back(hudPart);

        GameObject* swipesGo = GameObject::Create("Swipes", hudGo);
        swipes = swipesGo->AddComponent<Swipes>();
        for (const char* n : {"Left", "Right", "Up"}) {
            GameObject* p = GameObject::Create(n, swipesGo);
            prompts.push_back(p);
            swipes->swipes.emplace_back(p);
        }
        hud->swipes = swipes;

        GameObject* rigGo = GameObject::Create("Rig", root);
        rig = rigGo->AddComponent<PlayerController>();
        GameObject* bobberGo = GameObject::Create("Bobber", root);
        bobberGo->transform()->setPosition({0.f, 0.f, 10.f});
        bobber = bobberGo->AddComponent<BobbersController>();
        GameObject* splashGo = GameObject::Create("Splash", bobberGo);
        splash = splashGo->AddComponent<engine::ParticleSystem>();
        splash->playOnAwake = false;
        bobber->particleTransform = splashGo->transform();
        rig->bobberTransform = bobberGo->transform();
        rig->AnchorOnBobber = bobberGo->transform();
        rig->bobber = bobberGo;
        rig->bobberController = bobber;

        touch = GameObject::Create("Touch", root)->AddComponent<TouchController>();
        touch->MoveLeft.Add([this] { raised.push_back("left"); });
        touch->MoveRight.Add([this] { raised.push_back("right"); });
        touch->MoveUp.Add([this] { raised.push_back("up"); });
        touch->MoveDown.Add([this] { raised.push_back("down"); });

        gc = GameObject::Create("GameController", root)->AddComponent<GameController>();
        gc->player = rig;
        gc->gameMenu = hud;
        gc->touchs = touch;

        root->SetActive(true);
        Frame();
    }
    ~HudScene() { engine::ResetEngineForTests(); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(kDt);
    }
    void Seconds(double s) { Frame(static_cast<int>(s / kDt + 0.5)); }
    double Now() const { return engine::Time::unscaledTime(); }

    // The bobber is out and a fish fights on it, as after a bite.
    void Hook() {
        rig->isFishing = true;
        rig->isBobberInRod = false;
    }
    // What the fishing controller does at a swipe stage.
    void Prompt(bool final) {
        gc->swipeShowNow = true;
        if (final) gc->endSwipe = true;
        hud->ShowSwipe(final);
    }
    // The direction code of the prompt the HUD asked for (0 left, 1 right, 2 up).
    int ShownPrompt() const { return swipes->swipeTurn; }
    bool PoppupShown(int i) const { return poppups[static_cast<std::size_t>(i)]->activeSelf(); }
};
