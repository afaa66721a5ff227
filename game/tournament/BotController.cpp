#include "game/tournament/BotController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/FishData.h"
#include "game/core/LocationsData.h"

int BotController::Difficult(int curLocation, int countLocations, int curLevel, int countLevels) {
    if (countLocations <= 0 || countLevels <= 0) return 0;
    const float a = static_cast<float>(curLocation) / static_cast<float>(countLocations);
    const float b = static_cast<float>(curLevel + 1) / static_cast<float>(countLevels);
    const float c = static_cast<float>(kTopDifficulty) / static_cast<float>(countLocations);
    const float x = a * static_cast<float>(kTopDifficulty) + b * c;
    return std::clamp(static_cast<int>(x), 0, kTopDifficulty);
}

float BotController::Draw(float min, float max) const {
    return drawRange ? drawRange(min, max) : engine::Random::Range(min, max);
}

// 12 to 15 s with the default base of 13.
int BotController::NextInterval() const {
    return timeBetweenStep + engine::Random::Range(-1, 3);
}

void BotController::Awake() {
    nextStepTimes.resize(static_cast<std::size_t>(std::max(botCount, 0)));
    for (int& t : nextStepTimes) t = NextInterval();
}

void BotController::StartBots() {
    // A scene may change the number of bots after creation; new bots get their own schedule.
    while (static_cast<int>(nextStepTimes.size()) < botCount) nextStepTimes.push_back(NextInterval());
    nextStepTimes.resize(static_cast<std::size_t>(std::max(botCount, 0)));

    difficult = Difficult(curLocation, countLocations, curLevel, countLevels);
    engine::Debug::Log("difficult " + std::to_string(difficult));
    fishChances.assign(FishData::kFishCount, 0.f);
    if (FishData* fd = FishData::instance)
        for (int i = 0; i < FishData::kFishCount; ++i)
            fishChances[static_cast<std::size_t>(i)] = fd->chanceToFish(difficult, i);
    else
        engine::Debug::LogError("BotController: no fish catalogue; the bots catch nothing");
    const auto& locations = LocationsData::entries();
    if (curLocation >= 0 && curLocation < static_cast<int>(locations.size()) &&
        locations[static_cast<std::size_t>(curLocation)].rivalsCatchByShare) {
        float sum = 0.f;
        for (float c : fishChances) sum += c;
        if (sum > 1.f)
            for (float& c : fishChances) c /= sum;
    }
    StartRoutine(BotSteps());
}

engine::Routine BotController::BotSteps() {
    // Each second is counted from the routine's start, not from the frame the last wait ended
    // in, so frame lengths do not stretch the bots' schedule.
    double due = engine::Time::time();
    for (;;) {
        StepAll();
        due += 1.0;
        co_await engine::Wait(due - engine::Time::time());
    }
}

void BotController::StepAll() {
    for (int b = 0; b < static_cast<int>(nextStepTimes.size()); ++b) {
        int& left = nextStepTimes[static_cast<std::size_t>(b)];
        left -= 1;
        if (left > 0) continue;
        left = NextInterval();
        BotStep(b);
    }
}

void BotController::BotStep(int bot) {
    // A draw equal to the error chance still misses.
    if (Draw(0.f, 1.f) <= chanceToError) return;
    float v = Draw(0.f, 1.f);
    int caught = -1;
    for (std::size_t j = 0; j < fishChances.size(); ++j) {
        if (v < fishChances[j]) {
            caught = static_cast<int>(j);
            break;
        }
        v -= fishChances[j];
    }
    // A row whose chances sum to less than the draw yields nothing.
    if (caught < 0) return;
    FishData* fd = FishData::instance;
    if (!fd || caught >= static_cast<int>(fd->Fishes.size())) return;
    const Fish& f = fd->Fishes[static_cast<std::size_t>(caught)];
    curWeight = f.minWeight;
    deltaWeight = f.maxWeight - f.minWeight;
    // Uniform between min - range/2 and min + range/2.
    const float weight = curWeight + deltaWeight * Draw(0.f, 1.f) - deltaWeight * 0.5f;
    if (playerTable) playerTable->AddPlayerWeight(bot + 1, weight);
}
