/*
 * Keeps a date-time as one signed count of milliseconds and works out every calendar field from it
 * on demand. daysOf splits off the whole days, ymdOf turns those into year, month and day through
 * std::chrono, and msOf goes the other way. Time zones enter only in LocalFromUtc and
 * LocalToInstant, which ask the C library; the arithmetic elsewhere is zone-free. Parse checks
 * shape and ranges before it builds a value, since the constructor checks nothing.
 */
#include "game/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/WallClock.h"

namespace Velk::Utils {

namespace {
using namespace std::chrono;
constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down, where plain division would round towards zero, so that times before 1970 land on
// the right day: -1 ms gives -((1 + 86,399,999) / 86,400,000) = -1, which is 1969-12-31, not day
// 0.
std::int64_t daysOf(std::int64_t ms) {
    return ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
}

year_month_day ymdOf(std::int64_t ms) {
    return year_month_day{sys_days{days{daysOf(ms)}}};
}

std::int64_t msOf(int y, int mo, int d, int h, int mi, int s, int milli) {
    const sys_days day = sys_days{year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)};
    return day.time_since_epoch().count() * kMsPerDay + ((h * 60LL + mi) * 60LL + s) * 1000LL + milli;
}

std::int64_t msSince1970(system_clock::time_point t) {
    return duration_cast<milliseconds>(t.time_since_epoch()).count();
}

// The offset holds for this very instant, so summer time is included when it is in force; two
// hours east of UTC gives 7,200,000.
std::int64_t localOffsetMs(system_clock::time_point t) {
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    return static_cast<std::int64_t>(tm.tm_gmtoff) * 1000;
}
}  // namespace

DateTime::DateTime() : ms_(msOf(1, 1, 1, 0, 0, 0, 0)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : ms_(msOf(year, month, day, hour, minute, second, millisecond)) {}

DateTime DateTime::fromMs(std::int64_t ms) {
    DateTime d;
    d.ms_ = ms;
    return d;
}

DateTime DateTime::FromUtc(system_clock::time_point instant) {
    return fromMs(msSince1970(instant));
}
DateTime DateTime::LocalFromUtc(system_clock::time_point instant) {
    return fromMs(msSince1970(instant) + localOffsetMs(instant));
}
DateTime DateTime::UtcNow() {
    return FromUtc(engine::WallClock::Now());
}
DateTime DateTime::Now() {
    return LocalFromUtc(engine::WallClock::Now());
}

std::optional<system_clock::time_point> DateTime::LocalToInstant() const {
    // mktime knows the zone's rules, including which side of a change to summer time a wall time
    // falls on; the milliseconds ride along unchanged.
    std::tm tm{};
    tm.tm_year = year() - 1900;
    tm.tm_mon = month() - 1;
    tm.tm_mday = day();
    tm.tm_hour = hour();
    tm.tm_min = minute();
    tm.tm_sec = second();
    // A negative value leaves it to mktime to decide whether summer time applies; 0 would declare
    // the wall time to be standard time.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return system_clock::from_time_t(t) + milliseconds(millisecond());
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::year() const {
    return static_cast<int>(ymdOf(ms_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(ymdOf(ms_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(ymdOf(ms_).day()));
}
// Because daysOf rounds down, the remainder stays within 0..86,399,999 before 1970 too: -1 ms
// leaves 86,399,999, which the four time getters read as 23:59:59.999.
int DateTime::hour() const {
    return static_cast<int>((ms_ - daysOf(ms_) * kMsPerDay) / 3'600'000);
}
int DateTime::minute() const {
    return static_cast<int>((ms_ - daysOf(ms_) * kMsPerDay) / 60'000 % 60);
}
int DateTime::second() const {
    return static_cast<int>((ms_ - daysOf(ms_) * kMsPerDay) / 1000 % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>((ms_ - daysOf(ms_) * kMsPerDay) % 1000);
}
DateTime DateTime::Date() const {
    return fromMs(daysOf(ms_) * kMsPerDay);
}

// Rounds to the nearest millisecond, so 0.0026 s adds 3 ms. AddHours and AddDays come through
// here, and a day is a flat 86,400 s.
DateTime DateTime::AddSeconds(double seconds) const {
    return fromMs(ms_ + std::llround(seconds * 1000.0));
}
DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * 3600.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * 86400.0);
}

// Milliseconds are dropped, so a value taken through ToString and Parse can come back up to 999 ms
// earlier.
std::string DateTime::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // Exactly "dddd-dd-dd dd:dd:dd".
    static constexpr char kShape[] = "0000-00-00 00:00:00";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wantDigit = kShape[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (wantDigit != isDigit || (!wantDigit && text[i] != kShape[i])) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // std::chrono accepts year 0, hence the separate test; ok() refuses dates such as 2023-02-29.
    // The fields are built from digits alone and cannot be negative, so upper bounds are enough
    // for the time.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

}  // namespace Velk::Utils
