// The program's start, headless and in memory, for the game benchmarks: a profile that has seen
// the tutorial (so nothing pauses the game), a 1280×720 screen, seed 5, then the first scene of
// `options` loaded. False when the game could not prepare.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/Game.h"

inline bool StartHeadlessGame(const game::GameOptions& options) {
    engine::Application::ResetForTests();
    engine::Prefs::UseMemoryOnly();
    engine::Prefs::SetInt("money", 0);
    engine::Prefs::SetInt("tutorialShow", 1);
    engine::Screen::SetSize(1280, 720);
    engine::InstallModules();
    engine::Application::setHeadless(true);
    engine::AppConfig config;
    config.seed = 5;
    engine::Application::Init(config);
    if (game::Prepare(options) != 0) return false;
    engine::SceneManager::LoadScene(game::RegisterScenes(options));
    return true;
}
