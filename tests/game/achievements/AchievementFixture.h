// A fresh engine with a memory store, a live profile, and the event sources the achievements
// listen to: a fishing controller and a menu with its location screen, each made the scene's
// instance without running the rest of its scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/MenuController.h"

class AchievementFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Application::setDevelopmentBuild(false);
        engine::Prefs::UseMemoryOnly();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
        profile = engine::GameObject::Create("Profile")->AddComponent<PlayerData>();
        profile->locationInfos.resize(4);
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
    }

    // The game scene's fishing controller, registered but never started.
    GameController* Game() {
        engine::GameObject* go = engine::GameObject::Create("GameController");
        go->SetActive(false);
        GameController* gc = go->AddComponent<GameController>();
        GameController::insctance = gc;
        return gc;
    }
    // The menu scene's controller and location screen, registered but never started.
    LocationMenu* Menu() {
        engine::GameObject* go = engine::GameObject::Create("Menu");
        go->SetActive(false);
        MenuController* menu = go->AddComponent<MenuController>();
        menu->locationMenu = go->AddComponent<LocationMenu>();
        MenuController::instance = menu;
        return menu->locationMenu.get();
    }
    // Level-ups from level 1 until the player stands at `level`.
    void GainLevelsTo(int level) {
        while (profile->GetPlayerLevel() < level) profile->AddExp(profile->GetExpToNextLevel() + 1);
    }

    PlayerData* profile = nullptr;
};
