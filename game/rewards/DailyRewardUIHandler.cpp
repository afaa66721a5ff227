/*
 * Draws the daily reward panel and turns its buttons into calls on the reward script, which owns
 * the rules and the stored state. A claim click only checks the offer and redraws the panel;
 * payment happens on close, where the script checks once more. One streak day drives the stars,
 * the today mark and the amount. The debug buttons for reset, day and hour change what the script
 * will check next, then redraw with countDay.
 */
#include "game/rewards/DailyRewardUIHandler.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "game/rewards/DailyRewardScript.h"
#include "game/ui/LangLabel.h"

namespace Velk::Plugins::DailyReward {

DailyRewardUIHandler* DailyRewardUIHandler::instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<DailyRewardUIHandler>(true);
    return instance_.get();
}

void DailyRewardUIHandler::setInstance(DailyRewardUIHandler* handler) {
    instance_ = handler;
}

void DailyRewardUIHandler::Start() {
    countDay = DailyRewardScript::rewardDaysCount();
    UpdateUI(countDay);
}

void DailyRewardUIHandler::UpdateUI(int day) {
    SetStars(day);
    if (SubTitle) SetReward(day);
    DailyRewardScript* script = DailyRewardScript::instance();
    // Index k stands for day k + 1. GetRewardCount holds the last amount past the table's end, so
    // an eighth label over seven entries repeats day 7.
    for (std::size_t k = 0; k < dayAmounts.size() && script; ++k)
        if (dayAmounts[k]) dayAmounts[k]->setText(std::to_string(script->GetRewardCount(static_cast<int>(k) + 1)));
}

void DailyRewardUIHandler::UpdateUI() {
    UpdateUI(countDay);
}

void DailyRewardUIHandler::SetStars(int count) {
    // With count 3, the mark at index 2 is shown and the stars at indexes 0 to 2 are lit.
    for (std::size_t k = 0; k < todayMarks.size(); ++k)
        if (todayMarks[k]) todayMarks[k]->SetActive(static_cast<int>(k) == count - 1);
    for (std::size_t k = 0; k < stars.size(); ++k) {
        engine::Image* star = stars[k].get();
        if (!star) continue;
        const int i = static_cast<int>(k);
        engine::Transform* holderT = star->transform()->parent();
        engine::GameObject* holder = holderT ? holderT->gameObject() : nullptr;
        if (i < count) {
            star->setEnabled(true);
            if (holder && i < countDayMax) holder->SetActive(true);
        } else {
            star->setEnabled(false);
            if (holder && i > countDayMax) holder->SetActive(false);
        }
    }
}

void DailyRewardUIHandler::SetReward(int day) {
    DailyRewardScript* script = DailyRewardScript::instance();
    if (!script) return;
    const std::string amount = std::to_string(script->GetRewardCount(day));
    LangLabel::Set(SubTitle.get(), subTitleValue, {Lang::Num("amount", script->GetRewardCount(day))});
    if (DailyCount) DailyCount->setText(amount);
}

void DailyRewardUIHandler::SetActive(bool active) {
    if (panel) panel->SetActive(active);
    if (active && audioSource) audioSource->Play();
}

void DailyRewardUIHandler::OnClaimClick() {
    DailyRewardScript* script = DailyRewardScript::instance();
    // The check may restart the streak at day 1, so it must run before the day is read for
    // drawing.
    if (!script || !script->CheckDailyReward()) return;
    SetActive(true);
    // Drawn for the day it will pay, which the debug buttons may have moved since the panel was
    // last drawn.
    UpdateUI(DailyRewardScript::rewardDaysCount());
}

void DailyRewardUIHandler::OnCloseClick() {
    // A second close on the same day pays nothing, because the first left the claimed flag set and
    // the last reward equal to now.
    if (DailyRewardScript* script = DailyRewardScript::instance()) script->ApplyReward();
    SetActive(false);
}

void DailyRewardUIHandler::OnClearPrefs() {
    if (!engine::Application::isDevelopmentBuild()) return;
    // Every key goes, the profile's too; the scheduled reminders live elsewhere and stay.
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}

void DailyRewardUIHandler::OnResetClick() {
    if (!engine::Application::isDevelopmentBuild()) return;
    DailyRewardScript::setLastDailyReward(Velk::Utils::DateTime::Today());
    DailyRewardScript::setIsDailyRewardClaimed(false);
    UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddDayClick() {
    if (!engine::Application::isDevelopmentBuild()) return;
    // One click after a paid day makes the gap exactly 24 hours, which continues the streak; two
    // clicks make it 48 and the next check restarts at day 1.
    if (DailyRewardScript* script = DailyRewardScript::instance()) script->now = script->now.AddDays(1);
    UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddHourClick() {
    if (!engine::Application::isDevelopmentBuild()) return;
    // One click after a paid day leaves a gap of one hour, neither zero nor a full day, so the
    // next check restarts the streak.
    if (DailyRewardScript* script = DailyRewardScript::instance()) script->now = script->now.AddHours(1);
    UpdateUI(countDay);
}

}  // namespace Velk::Plugins::DailyReward
