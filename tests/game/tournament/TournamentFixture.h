// A fresh engine, a fish catalogue whose species and bot chance rows the test writes, and helpers
// to build a leaderboard and step game time.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/core/FishData.h"
#include "game/tournament/PlayerTableController.h"
#include "game/ui/UiKit.h"

class TournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        catalogue = engine::GameObject::Create("Fish catalogue")->AddComponent<FishData>();
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    // Species i weighs from ranges[i].first to ranges[i].second; difficulty row `row` gives them
    // `chances` (every other entry 0).
    void Catalogue(int row, const std::vector<float>& chances, const std::vector<std::pair<float, float>>& ranges) {
        for (int r = 0; r < catalogue->chanceToFish.rows(); ++r)
            for (int id = 0; id < FishData::kFishCount; ++id) catalogue->chanceToFish.Set(r, id, 0.f);
        for (std::size_t i = 0; i < chances.size(); ++i)
            catalogue->chanceToFish.Set(row, static_cast<int>(i), chances[i]);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            catalogue->Fishes[i].minWeight = ranges[i].first;
            catalogue->Fishes[i].maxWeight = ranges[i].second;
        }
    }

    static PlayerTableController* Table(int rows) {
        engine::GameObject* canvas = UiKit::Canvas("HUD", 0);
        return PlayerTableController::Build(canvas, "Leaderboard", "LEADERBOARD", rows, {});
    }

    // The names of the rows in the order shown.
    static std::vector<std::string> Shown(const PlayerTableController& t) {
        std::vector<std::string> out;
        for (const auto& child : t.playerRows[0]->parent()->children())
            out.push_back(child->GetComponentInChildren<engine::Text>(true)->text());
        return out;
    }

    static void Run(double seconds, float dt = 1.f / 50.f) {
        const long frames = static_cast<long>(seconds / dt + 0.5);
        for (long i = 0; i < frames; ++i) engine::Application::Frame(dt);
    }

    FishData* catalogue = nullptr;
};

// A draw source that plays back the given values in order (and fails the test if it runs dry).
struct ScriptedDraws {
    std::deque<float> values;
    float operator()(float, float) {
        if (values.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.f;
        }
        const float v = values.front();
        values.pop_front();
        return v;
    }
};
