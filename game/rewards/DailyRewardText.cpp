/*
 * Writes one chosen piece of daily reward state into a text label. Awake finds the label, and each
 * RunMethod call builds the string for currentType afresh from DailyRewardScript, so nothing shown
 * is cached here.
 */
#include "game/rewards/DailyRewardText.h"

#include <cstdio>

#include "game/rewards/DailyRewardScript.h"

namespace Velk::Plugins::DailyReward {

namespace {
std::string twoDigits(long long v) {
    char buf[32];
    // The sign is printed apart from the padded digits, so -5 becomes "-05"; padding the signed
    // number to two places would give "-5".
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
    return buf;
}
}  // namespace

DailyRewardText::DailyRewardText() {
    RunFrequency = 1.f;
}

void DailyRewardText::Awake() {
    if (!_text) _text = GetComponent<engine::Text>();
    RunOnState::Awake();
}

std::string DailyRewardText::Clock(Velk::Utils::DateTime::Duration d) {
    // Integer division truncates toward zero, so every part keeps the sign of the whole.
    const long long ms = d.count();
    // Whole days are dropped: 3,725,000 ms gives "01:02:05", and 25 hours shows as "01:00:00". An
    // overdue time of -65 seconds gives "00:-01:-05".
    return twoDigits(ms / 3'600'000 % 24) + ":" + twoDigits(ms / 60'000 % 60) + ":" + twoDigits(ms / 1000 % 60);
}

void DailyRewardText::RunMethod() {
    if (!_text) return;
    DailyRewardScript* script = DailyRewardScript::instance();
    std::string s;
    switch (currentType) {
        case InfoType::Money:
            // Money and Now need a script object, so without one the label keeps its old text; the
            // other kinds use static functions and work regardless.
            if (!script) return;
            s = "Money " + std::to_string(script->money());
            break;
        case InfoType::TimeToReward:
            time = DailyRewardScript::GetTimeToReward();
            s = "TimeToReward: " + Clock(time);
            break;
        case InfoType::TimeToCountdown:
            time = DailyRewardScript::GetTimeToCountdown();
            s = "TimeToCountdown: " + Clock(time);
            break;
        case InfoType::Now:
            if (!script) return;
            s = "Now: " + script->now.ToString();
            break;
        case InfoType::lastDailyReward:
            s = "lastDailyReward: " + DailyRewardScript::lastDailyReward().ToString();
            break;
        case InfoType::nextDailyReward:
            s = "nextDailyReward: " + DailyRewardScript::nextDailyReward().ToString();
            break;
        case InfoType::nextCountdownStart:
            s = "nextCountdownStart: " + DailyRewardScript::nextCountdownStart().ToString();
            break;
        case InfoType::rewardDaysCount:
            s = "rewardDaysCount: " + std::to_string(DailyRewardScript::rewardDaysCount());
            break;
    }
    _text->setText(s);
}

}  // namespace Velk::Plugins::DailyReward
