// A fresh engine with a memory-only store, a scripted pointer, the UI, empty "loading" and "game"
// scenes to leave for, and helpers that build a live profile over a few locations and the small
// menu parts the menu tests need.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/PlayerData.h"

namespace menutest {

// One location of a test profile: its stored progress and authored rules.
struct Place {
    int maxLevel = 0;
    int rareFish = 0;
    int neededLevel = 1;
    int rareToOpenNext = 3;
    bool tournamentsOpen = false;  // authored; the first location is always open
    bool freeOpen = false;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Application::setDevelopmentBuild(false);
        engine::Prefs::UseMemoryOnly();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::Input::AddSource(&pointer);
        engine::UI::Install();
        engine::SceneManager::RegisterScene("loading", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("game", [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Application::setDevelopmentBuild(false);
        engine::Prefs::UseMemoryOnly();
    }

    // A live profile at player `level` with `exp` experience over these locations.
    PlayerData* Profile(const std::vector<Place>& places, int level = 1, int exp = 0) {
        engine::Prefs::SetInt("money", 250);
        engine::Prefs::SetInt("playerLevel", level);
        engine::Prefs::SetInt("playerExp", exp);
        engine::GameObject* go = engine::GameObject::Create("Profile");
        go->SetActive(false);
        PlayerData* p = go->AddComponent<PlayerData>();
        p->locationInfos.clear();
        for (std::size_t i = 0; i < places.size(); ++i) {
            Location l;
            l.neededPlayerLevel = places[i].neededLevel;
            l.neededCountOfGreatToOpen = places[i].rareToOpenNext;
            l.isOpened = i == 0 || places[i].tournamentsOpen;
            l.isFreeOpened = i == 0 || places[i].freeOpen;
            p->locationInfos.push_back(l);
            const std::string key = "locationInfos" + std::to_string(i);
            engine::Prefs::SetInt(key + "maxLevel", places[i].maxLevel);
            engine::Prefs::SetInt(key + "countOfGreatFishs", places[i].rareFish);
        }
        go->SetActive(true);
        return p;
    }

    static engine::Text* Label(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    }
    static engine::Image* Picture(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::Image>();
    }
    static engine::Button* Press(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f / 60.f);
    }
    std::string ActiveScene() const {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }

    engine::ScriptedInput pointer;
};

}  // namespace menutest
