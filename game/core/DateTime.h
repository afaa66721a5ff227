// Velk::Utils::DateTime: a calendar date and wall-clock time to the millisecond with no time zone
// attached, as a clock on the wall shows it. Now() and Today() read the local time, UtcNow() the
// UTC time, both off the game's one clock (engine::WallClock, which --now sets). Its text form,
// the one the store keeps, is "yyyy-MM-dd HH:mm:ss" (24-hour, no fraction of a second); Parse
// reads exactly that form back.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Velk::Utils {

class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    // 0001-01-01 00:00:00.
    DateTime();
    // Expects a real date (month 1..12, a day the month has) and a time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime Now();
    static DateTime UtcNow();
    // The local date at midnight.
    static DateTime Today();
    // The UTC wall clock, or the device's local wall clock, at an instant.
    static DateTime FromUtc(std::chrono::system_clock::time_point instant);
    static DateTime LocalFromUtc(std::chrono::system_clock::time_point instant);
    // The instant at which the device's local wall clock shows this date-time; empty when the
    // system cannot say (a year outside what it can represent).
    std::optional<std::chrono::system_clock::time_point> LocalToInstant() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // The same date at midnight.
    DateTime Date() const;

    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddSeconds(double seconds) const;
    DateTime operator+(Duration d) const { return fromMs(ms_ + d.count()); }
    DateTime operator-(Duration d) const { return fromMs(ms_ - d.count()); }
    Duration operator-(const DateTime& o) const { return Duration(ms_ - o.ms_); }
    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Reads ToString's form; empty for anything else, including impossible dates.
    static std::optional<DateTime> Parse(const std::string& text);

private:
    static DateTime fromMs(std::int64_t ms);
    std::int64_t ms_;  // milliseconds since 1970-01-01 00:00:00 of this wall clock
};

}  // namespace Velk::Utils
