/*
 * Checks the date type's text form, arithmetic and zone conversions, then the engine's clock as
 * seen through Now, UtcNow and Today. The zone tests change TZ for the whole process, so they save
 * it first, call tzset after each change and put it back at the end. The clock test also resets
 * the engine before and after, because a clock set by one test would otherwise carry into the
 * next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Modules.h"
#include "game/core/DateTime.h"

using Velk::Utils::DateTime;

TEST(DateTime, TextFormRoundTripsAndOnlyItParses) {
    // The values cover the default date, a leap day, a time before 1970 and the last second of
    // year 9999.
    const DateTime cases[] = {DateTime(), DateTime(2026, 12, 23, 9, 17, 34), DateTime(2024, 2, 29, 23, 59, 59),
                              DateTime(1969, 7, 20, 20, 17, 40), DateTime(9999, 12, 31, 23, 59, 59)};
    for (const DateTime& d : cases) {
        const auto back = DateTime::Parse(d.ToString());
        ASSERT_TRUE(back.has_value()) << d.ToString();
        EXPECT_EQ(*back, d) << d.ToString();
    }
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "0001-01-01 00:00:00");
    for (const char* bad : {"", "2026-12-23", "2026-12-23 09:17", "2026-12-23T09:17:34", "2026-12-23 09:17:34 ",
                            "2026-13-01 00:00:00", "2025-02-29 00:00:00", "2026-12-23 24:00:00", "2026-12-23 09:60:00",
                            "0000-01-01 00:00:00", "20x6-12-23 09:17:34"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(DateTime, ArithmeticCrossesDaysMonthsAndYears) {
    const DateTime eve(2026, 12, 31, 23, 30);
    EXPECT_EQ(eve.AddHours(1).ToString(), "2027-01-01 00:30:00");
    EXPECT_EQ(eve.AddDays(1).Date(), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2027, 1, 1) - DateTime(2026, 12, 31), std::chrono::hours(24));
    // Times before 1970 count as negative, so the day has to round down: 23:00 on 31 December 1969
    // is -1 hour, and cutting towards zero would give 1 January 1970.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 0).Date(), DateTime(1969, 12, 31));
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 5, 6, 7).millisecond(), 7);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 5, 6).hour(), 23);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 1));
}

TEST(DateTime, LocalTimeFollowsTheZone) {
    const char* old = getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC-3", 1);  // POSIX sign: three hours east of UTC
    tzset();
    // 22:00 UTC plus three hours is 01:00 on the next day, so the year changes as well.
    const auto instant = std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + std::chrono::hours(22);
    EXPECT_EQ(DateTime::FromUtc(instant).ToString(), "2026-12-31 22:00:00");
    EXPECT_EQ(DateTime::LocalFromUtc(instant).ToString(), "2027-01-01 01:00:00");
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The game's clock set from a local wall time: summer time moves the instant, the frames move the
// clock on, and a fresh engine reads the system clock again.
TEST(DateTime, TheGamesClockStartsAtALocalTimeAndRunsWithTheFrames) {
    const char* old = getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    engine::ResetEngineForTests();
    struct Case {
        const char* local;
        const char* utc;
    } cases[] = {{"2027-01-10 10:00:00", "2027-01-10 09:00:00"},
                 {"2027-07-10 10:00:00", "2027-07-10 08:00:00"},
                 {"2027-01-01 00:30:00", "2026-12-31 23:30:00"}};
    for (const Case& c : cases) {
        // Berlin is one hour ahead of UTC in January and two in July, so the same 10:00 gives
        // 09:00 and 08:00 UTC.
        const auto instant = DateTime::Parse(c.local)->LocalToInstant();
        ASSERT_TRUE(instant.has_value()) << c.local;
        engine::WallClock::Set(*instant);
        EXPECT_EQ(DateTime::Now().ToString(), c.local);
        EXPECT_EQ(DateTime::UtcNow().ToString(), c.utc);
        EXPECT_EQ(DateTime::Today(), DateTime::Parse(c.local)->Date());
    }
    // The last case left the clock at 00:30:00. Ninety frames of 1/60 s add 1.5 s, and the text
    // shows whole seconds, hence 00:30:01. The spare half second absorbs float rounding.
    for (int i = 0; i < 90; ++i) engine::Application::Frame(1.f / 60.f);
    EXPECT_EQ(DateTime::Now().ToString(), "2027-01-01 00:30:01");

    engine::ResetEngineForTests();
    // The two sides read the system clock at different moments, so they are compared with a
    // margin.
    EXPECT_LT(std::chrono::abs(DateTime::UtcNow() - DateTime::FromUtc(std::chrono::system_clock::now())),
              std::chrono::seconds(5));
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
