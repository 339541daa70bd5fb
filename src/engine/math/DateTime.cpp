/*
 * Keeps moments as a count of 100-nanosecond ticks from the start of year one, and reaches
 * calendar fields through std::chrono, which counts days from 1970. The constructor clamps its
 * count to the years 1 to 9999, so the divisions by day round down and the conversions stay in
 * range. The parsers return nothing for text they cannot read in full.
 */
#include "engine/math/DateTime.h"

#include <charconv>
#include <chrono>

#include <fmt/core.h>

#include "engine/math/Format.h"
#include "engine/scene/Engine.h"

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t ticksPerDay = TimeSpan::ticksPerSecond * TimeSpan::secondsPerDay;
constexpr std::int64_t daysBefore1970 = 719'162;
constexpr std::int64_t daysBefore10000 = 3'652'059;
constexpr std::int64_t lastTick = daysBefore10000 * ticksPerDay - 1;
// `lastTick` is about 3.16e18 and this bit about 4.61e18, so the bit is free in any valid count.
constexpr std::uint64_t utcMarker = std::uint64_t{1} << 62;

chrono::sys_days DayAt(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / ticksPerDay - daysBefore1970));
}

int DaysIntoYear(chrono::sys_days day) {
    return static_cast<int>((day - chrono::sys_days(chrono::year_month_day(day).year() / 1 / 1)).count());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double longest = daysBefore10000 * secondsPerDay;
    // NaN counts as 0, and the clamp keeps the rounded ticks within 64 bits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -longest, longest) * ticksPerSecond)};
}

std::string TimeSpan::MinutesAndSeconds() const {
    return fmt::format("{:02}:{:02}", std::abs(Minutes()), std::abs(Seconds()));
}

DateTime::DateTime(std::int64_t ticksSinceYearOne) : ticks(std::clamp<std::int64_t>(ticksSinceYearOne, 0, lastTick)) {}

DateTime DateTime::UtcNow() {
    return FromUnixMicroseconds(Engine::Current().clock.UtcMicroseconds());
}

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
    constexpr std::int64_t ticksPerMicrosecond = 10;
    constexpr std::int64_t farthest = lastTick / ticksPerMicrosecond;
    // Clamped before it is multiplied, which could otherwise overflow; the constructor then cuts
    // the sum to the valid years.
    return DateTime(daysBefore1970 * ticksPerDay + std::clamp(microseconds, -farthest, farthest) * ticksPerMicrosecond);
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    if (text.size() != std::string_view("2025-01-01T12:00:00Z").size()) return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t size = 2) {
        // Text that does not parse becomes 0: a month or day of 0 fails `ok`, and the rest is left
        // to the comparison at the end.
        return ParseInt(text.substr(at, size)).value_or(0);
    };
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5) / field(8);
    if (!date.ok()) return std::nullopt;
    const DateTime midnight((chrono::sys_days(date).time_since_epoch().count() + daysBefore1970) * ticksPerDay);
    const DateTime moment = midnight + TimeSpan::FromSeconds(field(11) * 3600 + field(14) * 60 + field(17));
    // Writing it back catches wrong separators, stray letters and a 25th hour alike.
    return moment.ToIsoText() == text ? std::optional(moment) : std::nullopt;
}

std::string DateTime::ToStoredText() const {
    return std::to_string(static_cast<std::uint64_t>(ticks) + utcMarker);
}

std::optional<DateTime> DateTime::FromStoredText(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Clears the marker whether or not it is set, so a bare tick count is read too.
    value &= ~utcMarker;
    if (error != std::errc() || end != text.data() + text.size() || value > lastTick) return std::nullopt;
    return DateTime(static_cast<std::int64_t>(value));
}

std::string DateTime::ToIsoText() const {
    const chrono::year_month_day date(DayAt(ticks));
    const TimeSpan time = *this - Date();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{}Z", Year(), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.Hours(), time.MinutesAndSeconds());
}

std::int64_t DateTime::UnixSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970: half a second before it gives
    // -1.
    return ticks / TimeSpan::ticksPerSecond - daysBefore1970 * TimeSpan::secondsPerDay;
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % ticksPerDay);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year());
}

int DateTime::DayOfYear() const {
    return DaysIntoYear(DayAt(ticks)) + 1;
}

int DateTime::DayOfWeek() const {
    // From 0 for Sunday to 6 for Saturday.
    return static_cast<int>(chrono::weekday(DayAt(ticks)).c_encoding());
}

int DateTime::IsoWeek() const {
    const chrono::sys_days day = DayAt(ticks);
    // The difference between weekdays runs from 0 to 6, so a Sunday goes back six days.
    const chrono::sys_days monday = day - (chrono::weekday(day) - chrono::Monday);
    // A week belongs to the year that holds its Thursday. When 1 January is a Friday after a leap
    // year, that Thursday is 365 days into the old year, which gives week 53.
    return DaysIntoYear(monday + (chrono::Thursday - chrono::Monday)) / 7 + 1;
}
