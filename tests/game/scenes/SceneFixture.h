// A fresh engine with every module the program installs, the shipped data loaded, the game's scenes
// registered and a memory store (or one in a temporary folder), for tests that run the real game
// scene headless: start it in a mode at a location, step frames, stop on a condition.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/NetworkTime.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "game/Game.h"

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::Screen::SetSize(1280, 720);
        engine::InstallModules();
        engine::Application::setHeadless(true);
        setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
    }

    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        if (!storeDir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(storeDir, ec);
        }
    }

    // An on-disk store in a fresh folder instead of the memory one.
    void UseStoreOnDisk() {
        storeDir = testsetup::TempFolder("tl-scene");
        ASSERT_FALSE(storeDir.empty());
        ASSERT_TRUE(engine::Prefs::Open(storeDir));
    }

    // What the program does before its first frame: seed, development flag, the game's start-up
    // (physics, network time, data) and its scenes; then the first scene is loaded.
    void Start(const game::GameOptions& options, std::uint64_t seed = 1, bool dev = true) {
        engine::AppConfig config;
        config.seed = seed;
        config.developmentBuild = dev;
        engine::Application::Init(config);
        ASSERT_EQ(game::Prepare(options), 0);
        const std::string first = game::RegisterScenes(options);
        engine::SceneManager::LoadScene(first);
    }

    void Frames(int n) {
        for (int i = 0; i < n && !engine::Application::isQuitting(); ++i) engine::Application::Frame(kDt);
    }

    // Steps until `done` holds (true) or `maxFrames` have run (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine::Application::Frame(kDt);
        }
        return done();
    }

    static game::GameOptions Free(int location) {
        game::GameOptions o;
        o.mode = "free";
        o.location = location;
        return o;
    }

    std::string storeDir;
};
