#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DailyRewardFixture.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/rewards/DailyRewardScript.h"

using Velk::Plugins::DailyReward::DailyRewardScript;
using Velk::Utils::DateTime;

namespace {

using DailyRewardRule = DailyRewardFixture;

// One day as the store holds it before the menu starts, and what the offer and its payment do.
struct Case {
    const char* what;
    std::optional<int> storedDay;     // empty: no key
    std::optional<bool> claimed;      // empty: no key
    std::optional<double> daysSince;  // since "CheckDailyReward"; empty: no key
    bool checkFirst;                  // the menu's path: the offer is checked, then the panel is closed
    bool offered;
    int dayShown;  // rewardDaysCount after the check
    int paid;
    int dayAfter;  // "CheckDailyRewardDays" after the payment
};

const Case kCases[] = {
    {"a fresh store", {}, {}, {}, true, true, 1, 100, 2},
    {"paid today", 2, true, 0.0, true, false, 2, 0, 2},
    {"the next day", 2, true, 1.0, true, true, 2, 200, 3},
    {"the seventh day", 7, true, 1.0, true, true, 7, 700, 8},
    {"the day after the seventh", 8, true, 1.0, true, true, 1, 100, 2},
    {"a missed day", 4, true, 2.0, true, true, 1, 100, 2},
    {"a day and a half", 4, true, 1.5, true, true, 1, 100, 2},
    {"an hour after today's reward", 4, true, 1.0 / 24.0, true, true, 1, 100, 2},
    {"yesterday's offer left open", 3, false, 1.0, true, true, 1, 100, 2},
    {"today's offer left open", 3, false, 0.0, true, true, 3, 300, 4},
    {"the clock set back, paid", 3, true, -3.0, true, false, 3, 0, 3},
    {"the clock set back, unpaid", 3, false, -3.0, true, true, 3, 300, 4},
    {"a stored day of 12", 12, true, 1.0, true, true, 1, 100, 2},
    {"a stored day of 0", 0, true, 1.0, true, true, 0, 100, 1},
    // Paying without the check before it keeps the day read first, even when the check restarts
    // the streak.
    {"paid straight after a missed day", 5, true, 2.0, false, true, 1, 500, 6},
};

TEST_F(DailyRewardRule, OffersAndPaysByTheStoredDayTheClaimAndTheDaysSince) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::WallClock::Set(*Noon().LocalToInstant());
        engine::Prefs::SetInt("money", 1000);
        std::optional<DateTime> last;
        if (c.daysSince) last = Noon().Date().AddDays(-*c.daysSince);
        Store(c.storedDay, c.claimed, last);
        DailyRewardScript* script = CreateScript();
        ASSERT_EQ(script->now, Noon().Date());

        if (c.checkFirst) {
            EXPECT_EQ(script->CheckDailyReward(), c.offered);
            EXPECT_EQ(DailyRewardScript::isDailyRewardAvaliable, c.offered);
            EXPECT_EQ(DailyRewardScript::rewardDaysCount(), c.dayShown);
            // The day after a claim, the check uses the claim up: the store reads unclaimed until paid.
            if (c.daysSince == 1.0) {
                EXPECT_FALSE(DailyRewardScript::isDailyRewardClaimed());
            }
        }
        const std::string lastBefore = engine::Prefs::GetString("CheckDailyReward");
        script->ApplyReward();

        EXPECT_EQ(engine::Prefs::GetInt("money"), 1000 + c.paid);
        EXPECT_EQ(engine::Prefs::GetInt("CheckDailyRewardDays", -1), c.dayAfter);
        EXPECT_EQ(engine::Prefs::GetString("CheckDailyReward"), c.offered ? "2027-01-10 00:00:00" : lastBefore);
        EXPECT_EQ(engine::Prefs::GetInt("IsDailyRewardClaimed", -1), 1);
        // Paid is paid: a second close the same day adds nothing.
        script->ApplyReward();
        EXPECT_EQ(engine::Prefs::GetInt("money"), 1000 + c.paid);
    }
}

// Money near the top of what the store keeps stays there instead of wrapping to a debt.
TEST_F(DailyRewardRule, APaymentPastTheStoredRangeKeepsTheLargestAmount) {
    engine::Prefs::SetInt("money", INT32_MAX - 10);
    CreateScript()->ApplyReward();
    EXPECT_EQ(engine::Prefs::GetInt("money"), INT32_MAX);
    EXPECT_EQ(engine::Prefs::GetInt("IsDailyRewardClaimed"), 1);
}

TEST_F(DailyRewardRule, TheAmountTableHoldsItsEndsBeyondThem) {
    DailyRewardScript* script = CreateScript();
    const std::pair<int, int> cases[] = {{-5, 100}, {0, 100}, {1, 100}, {4, 400}, {7, 700}, {8, 700}, {9, 700}};
    for (const auto& [day, amount] : cases) EXPECT_EQ(script->GetRewardCount(day), amount) << "day " << day;
    script->dailyRewardWeek.clear();
    EXPECT_EQ(script->GetRewardCount(1), 0);
}

TEST_F(DailyRewardRule, CountdownsRunFromTheLastRewardAndTheCountdownStart) {
    // Paid at midnight today: the next one opens at midnight, twelve hours from noon.
    Store(2, true, Noon().Date());
    EXPECT_EQ(DailyRewardScript::GetTimeToReward(), std::chrono::hours(12));
    EXPECT_FALSE(DailyRewardScript::IsRewardAvailable());
    // A countdown never started reads its default, the current time, and is under way.
    EXPECT_TRUE(DailyRewardScript::IsCountingDown());
    EXPECT_EQ(engine::Prefs::GetString("nextCountdownStart"), "2027-01-10 12:00:00");
    DailyRewardScript::setNextCountdownStart(Noon().AddHours(2));
    EXPECT_EQ(DailyRewardScript::GetTimeToCountdown(), std::chrono::hours(2));
    EXPECT_FALSE(DailyRewardScript::IsCountingDown());

    Store(2, true, Noon().Date().AddDays(-1));
    EXPECT_EQ(DailyRewardScript::GetTimeToReward(), std::chrono::hours(-12));
    EXPECT_TRUE(DailyRewardScript::IsRewardAvailable());
}

}  // namespace
