#include "game/rewards/DailyRewardScript.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/core/CheckedSum.h"
#include "game/core/Lang.h"
#include "game/core/PlayerPrefsEx.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/services/Velk_Notifications.h"

namespace Velk::Plugins::DailyReward {

using Velk::Utils::PlayerPrefsEx;

namespace {
constexpr const char* kLastReward = "CheckDailyReward";
constexpr const char* kDays = "CheckDailyRewardDays";
constexpr const char* kClaimed = "IsDailyRewardClaimed";
constexpr const char* kCountdown = "nextCountdownStart";
constexpr const char* kMoney = "money";
constexpr int kStreakDays = 7;
constexpr std::int64_t kMsPerDay = 86'400'000;
}  // namespace

DailyRewardScript::DailyRewardScript() {
    // Start schedules this method by the same string, so the two names must stay equal.
    RegisterMethod("CheckAndShow", [this] { CheckAndShow(); });
}

DailyRewardScript* DailyRewardScript::instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<DailyRewardScript>(true);
    return instance_.get();
}

void DailyRewardScript::setInstance(DailyRewardScript* script) {
    instance_ = script;
}

int DailyRewardScript::money() {
    return PlayerPrefsEx::GetInt(kMoney, 0);
}
void DailyRewardScript::setMoney(int value) {
    PlayerPrefsEx::SetInt(kMoney, value);
}

DailyRewardScript::DateTime DailyRewardScript::lastDailyReward() {
    // With no stored date this is today, so the check sees zero elapsed time and an unset claimed
    // flag, and a new player gets an offer at once.
    return PlayerPrefsEx::GetDateTime(kLastReward, DateTime::Today());
}
void DailyRewardScript::setLastDailyReward(const DateTime& value) {
    PlayerPrefsEx::SetDateTime(kLastReward, value);
}

DailyRewardScript::DateTime DailyRewardScript::nextDailyReward() {
    return lastDailyReward().AddDays(1);
}

DailyRewardScript::DateTime DailyRewardScript::nextCountdownStart() {
    return PlayerPrefsEx::GetDateTime(kCountdown, DateTime::Now());
}
void DailyRewardScript::setNextCountdownStart(const DateTime& value) {
    PlayerPrefsEx::SetDateTime(kCountdown, value);
}

int DailyRewardScript::rewardDaysCount() {
    const int day = PlayerPrefsEx::GetInt(kDays, 1);
    // Paying day 7 stores 8, which this reads as 1 the next time; the stored number itself stays 8
    // until a later write.
    return day > kStreakDays ? 1 : day;
}
void DailyRewardScript::setRewardDaysCount(int value) {
    PlayerPrefsEx::SetInt(kDays, value);
}

bool DailyRewardScript::isDailyRewardClaimed() {
    return PlayerPrefsEx::GetBool(kClaimed, false);
}
void DailyRewardScript::setIsDailyRewardClaimed(bool value) {
    PlayerPrefsEx::SetBool(kClaimed, value);
}

bool DailyRewardScript::CheckDailyReward() {
    // Read for its side effect: a missing streak day is stored as day 1.
    (void)rewardDaysCount();
    const std::int64_t sinceMs = (now - lastDailyReward()).count();
    bool available;
    // Exact equality works on whole dates: now starts as a midnight and ApplyReward stores that
    // same value as the last reward.
    if (sinceMs == kMsPerDay && isDailyRewardClaimed()) {
        // Yesterday's claim is used up: today's reward is open.
        available = true;
        // Clearing the flag changes what a second check on the same day finds: it takes the last
        // branch below, which still reports a reward but stores day 1.
        setIsDailyRewardClaimed(false);
    } else if (sinceMs <= 0) {
        // The same day, or a clock set back past the last reward.
        available = !isDailyRewardClaimed();
    } else {
        // More than a day, part of a day, or a day with yesterday's offer never paid.
        setRewardDaysCount(1);
        available = true;
    }
    isDailyRewardAvaliable = available;
    return available;
}

void DailyRewardScript::ApplyReward() {
    // Taken before the check, so a restart the check makes pays this call's day all the same.
    const int day = rewardDaysCount();
    // The money and the day it pays reach the disk together: a crash between them would pay the
    // same day again at the next start.
    engine::Prefs::Batch batch;
    if (!CheckDailyReward()) return;
    AddMoney(GetRewardCount(day));
    setLastDailyReward(now);
    setRewardDaysCount(day + 1);
    setIsDailyRewardClaimed(true);
}

int DailyRewardScript::GetRewardCount(int day) const {
    if (dailyRewardWeek.empty()) return 0;
    const int last = static_cast<int>(dailyRewardWeek.size()) - 1;
    // With the default table, day 0 gives 100 and day 9 gives 700.
    const int i = day - 1 < 0 ? 0 : (day - 1 > last ? last : day - 1);
    return dailyRewardWeek[static_cast<std::size_t>(i)];
}

void DailyRewardScript::AddMoney(int count) {
    setMoney(CheckedSum(money(), count, "money"));
    engine::Debug::Log("Добавлено " + std::to_string(count) + " монет");
}

DailyRewardScript::Duration DailyRewardScript::GetTimeToReward() {
    // The last reward is stored as a midnight, so after a payment this counts to the next
    // midnight: at 18:00 that day it gives six hours. It turns negative once that moment has
    // passed.
    return nextDailyReward() - DateTime::Now();
}

// Goes by the clock alone; unlike CheckDailyReward it ignores the claimed flag and changes nothing
// in the streak.
bool DailyRewardScript::IsRewardAvailable() {
    return GetTimeToReward().count() <= 0;
}

DailyRewardScript::Duration DailyRewardScript::GetTimeToCountdown() {
    return nextCountdownStart() - DateTime::Now();
}

bool DailyRewardScript::IsCountingDown() {
    // True between the stored countdown start and the moment the next reward falls due.
    return GetTimeToReward().count() > 0 && GetTimeToCountdown().count() <= 0;
}

void DailyRewardScript::Awake() {
    now = DateTime::Today();
    if (dailyRewardUIHandler) DailyRewardUIHandler::setInstance(dailyRewardUIHandler.get());
}

void DailyRewardScript::Start() {
    if (showAtStart) Invoke("CheckAndShow", 1.f);
    if (engine::Application::isDevelopmentBuild() && showDebugPanel)
        if (DailyRewardUIHandler* ui = DailyRewardUIHandler::instance(); ui && ui->debugPanel)
            ui->debugPanel->SetActive(true);
}

void DailyRewardScript::OnDestroy() {
    // Only the shared script clears the reference, so destroying another copy leaves it in place.
    if (instance_.get() == this) instance_.reset();
}

void DailyRewardScript::CheckAndShow() {
    if (!CheckDailyReward()) return;
    if (DailyRewardUIHandler* ui = DailyRewardUIHandler::instance()) {
        ui->SetActive(true);
        ui->UpdateUI(rewardDaysCount());
    }
    engine::Debug::Log("notif");
    // Every offer shown moves the reminder to a day from now, paid or not.
    if (Velk_Notifications* n = Velk_Notifications::instance.get())
        n->SendNotification(Lang::Get("notify.daily_title"), Lang::Get("notify.daily_text"), 86400);
}

}  // namespace Velk::Plugins::DailyReward
