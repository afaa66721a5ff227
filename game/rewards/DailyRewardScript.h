// Velk::Plugins::DailyReward::DailyRewardScript: the daily reward's rule and its stored state.
// Once per local calendar day it offers a money reward on a streak of up to seven days; a missed
// day, or the day after the seventh, starts the streak over. The offer is checked and shown one
// second after start, a reminder is scheduled a day ahead each time it is shown, and closing the
// panel pays it (straight into "money", past the profile's events). Everything is kept through
// PlayerPrefsEx, so each write reaches the disk at once. `now` is today as of the object's
// creation; it does not follow midnight while the scene stays loaded.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DateTime.h"

namespace Velk::Plugins::DailyReward {

class DailyRewardUIHandler;

class DailyRewardScript : public engine::Behaviour {
public:
    using DateTime = Velk::Utils::DateTime;
    using Duration = DateTime::Duration;

    bool showAtStart = true;
    // Development builds only: the handler's debug panel is shown at start.
    bool showDebugPanel = false;
    // Becomes DailyRewardUIHandler's shared instance at creation when set.
    engine::Ref<DailyRewardUIHandler> dailyRewardUIHandler;
    // What the last availability check found.
    static inline bool isDailyRewardAvaliable = false;
    // The amount of each streak day, day 1 first.
    std::vector<int> dailyRewardWeek{100, 200, 300, 400, 500, 600, 700};
    // Today (midnight) as the script sees it; the debug buttons move it.
    DateTime now;

    // The shared script: the one set, else the first in the loaded scenes (or none).
    static DailyRewardScript* instance();
    static void setInstance(DailyRewardScript* script);

    int money();
    void setMoney(int value);
    static DateTime lastDailyReward();
    static void setLastDailyReward(const DateTime& value);
    static DateTime nextDailyReward();
    static DateTime nextCountdownStart();
    static void setNextCountdownStart(const DateTime& value);
    // The streak day of the next reward; a stored value above 7 reads as 1.
    static int rewardDaysCount();
    static void setRewardDaysCount(int value);
    static bool isDailyRewardClaimed();
    static void setIsDailyRewardClaimed(bool value);

    // Checks; when a reward is open, shows the panel and schedules tomorrow's reminder.
    void CheckAndShow();
    // Whether today's reward is open; may store the claimed flag and restart the streak.
    bool CheckDailyReward();
    // Pays today's reward when it is open and moves the streak on a day.
    void ApplyReward();
    // The amount for streak `day`, the table's ends holding beyond them.
    int GetRewardCount(int day) const;
    void AddMoney(int count);

    // Time until a day has passed since the last reward, from the current local date-time.
    static Duration GetTimeToReward();
    static bool IsRewardAvailable();
    static Duration GetTimeToCountdown();
    static bool IsCountingDown();

    DailyRewardScript();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<DailyRewardScript> instance_;
};

}  // namespace Velk::Plugins::DailyReward
