#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 nanoseconds; may be negative.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t secondsPerDay = 86'400;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * secondsPerDay); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    /// Truncated toward zero.
    std::int64_t WholeSeconds() const { return ticks / ticksPerSecond; }

    // The parts of "2 days, 03:04:05".
    int Days() const { return static_cast<int>(WholeSeconds() / secondsPerDay); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    /// "04:05"; hours are not shown, nor is a sign.
    std::string MinutesAndSeconds() const;

    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in UTC, within the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;

    /// By the running engine's clock.
    static DateTime UtcNow();
    static DateTime FromUnixMicroseconds(std::int64_t microseconds);
    /// Nothing unless the text is exactly like "2025-01-01T12:00:00Z" and that moment exists.
    static std::optional<DateTime> FromIsoText(std::string_view text);

    /// The form that saves hold: the ticks since year 1, plus 2^62, in decimal digits.
    std::string ToStoredText() const;
    /// Nothing when the text is empty, not all digits or out of range. The 2^62 may be missing.
    static std::optional<DateTime> FromStoredText(std::string_view text);

    std::string ToIsoText() const;
    std::int64_t UnixSeconds() const;

    /// Midnight at the start of this day.
    DateTime Date() const;
    int Year() const;
    /// From 1.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// 1 to 53. Weeks start on Monday and belong to the year of their Thursday.
    int IsoWeek() const;

    /// Stops at the ends of the calendar.
    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticksSinceYearOne);

    std::int64_t ticks = 0;
};
