// BotController: the tournament's computer opponents. They do not fish: once a second a timed
// routine counts down each bot's next step (12 to 15 s apart); a step may land a fish drawn from
// the catch-chance row of the tournament's difficulty and adds its weight to the bot's total on
// the leaderboard. Started by the fishing controller in tournaments only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tournament/PlayerTableController.h"

class BotController : public engine::Component {
public:
    static constexpr int kTopDifficulty = 11;

    int botCount = 4;
    engine::Ref<PlayerTableController> playerTable;
    float chanceToError = 0.1f;
    int curLevel = 0;
    int countLevels = 20;
    int curLocation = 0;
    int countLocations = 4;

    int timeBetweenStep = 13;

    // The source of the steps' float draws: a uniform value in [min, max]. Empty means
    // engine::Random; tests may put a scripted source here.
    std::function<float(float, float)> drawRange;

    // Difficulty row 0..11 of a level: each location covers an equal share of the range and the
    // level climbs within it (single-precision, truncated).
    static int Difficult(int curLocation, int countLocations, int curLevel, int countLevels);

    // Computes the difficulty, takes its chance row and starts the steps.
    void StartBots();
    // The bots' timed routine: a pass at once, then one a second, for ever.
    engine::Routine BotSteps();
    // One pass over the bots: each counts down and, when due, takes its step.
    void StepAll();

    int difficulty() const { return difficult; }
    const std::vector<float>& chances() const { return fishChances; }
    const std::vector<int>& stepTimes() const { return nextStepTimes; }

    void Awake() override;

private:
    int difficult = 0;
    std::vector<float> fishChances;
    float curWeight = 0.f;
    float deltaWeight = 0.f;
    std::vector<int> nextStepTimes;

    float Draw(float min, float max) const;
    int NextInterval() const;
    void BotStep(int bot);
};
