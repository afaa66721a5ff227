// AchievementSources: the game events the achievement kinds listen to, found where they live in
// the current scene — the fishing controller's (game scene), the profile's (both scenes) and the
// location screen's (menu scene) — and the subscribe and unsubscribe steps the kinds share.
#pragma once

#include "engine/core/Event.h"

class AchievementSources {
public:
    // Each is empty when its source is not in the current scene.
    static engine::Event<>* StartGame();
    static engine::Event<>* FishCatched();
    static engine::Event<>* RareFishCatched();
    static engine::Event<>* WinGame();
    static engine::Event<>* AddMoney();
    static engine::Event<>* AddLevel();
    static engine::Event<>* AllLocationsOpen();

    // A completed achievement does not listen. Taken off first, so a second Listen without an
    // Unlisten between still counts each event once.
    template <class Kind>
    static void Subscribe(engine::Event<>* source, Kind* achievement, void (Kind::*step)()) {
        if (!source || achievement->info.completed) return;
        source->Remove(achievement, step);
        source->Add(achievement, step);
    }
    template <class Kind>
    static void Unsubscribe(engine::Event<>* source, Kind* achievement, void (Kind::*step)()) {
        if (source) source->Remove(achievement, step);
    }
};
