#pragma once

#include <cstdint>

/// Where all time comes from. Owned by whoever starts the game, so that tools and tests can supply their own.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since an arbitrary moment. Never runs backwards.
    virtual double Seconds() const = 0;
    /// Microseconds since 1970-01-01 00:00 UTC. Jumps when the device's date is changed.
    virtual std::int64_t UtcMicroseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::int64_t UtcMicroseconds() const override;
};

/// Moves only when told to.
class VirtualClock final : public Clock {
public:
    static constexpr std::int64_t defaultUtcSeconds = 1735732800;  // 2025-01-01 12:00:00

    explicit VirtualClock(std::int64_t utcSeconds = defaultUtcSeconds) : utcAtZero(utcSeconds * 1'000'000) {}

    /// Lets time pass on both clocks.
    void Advance(double by) { seconds += by; }
    /// Changes the date alone.
    void ShiftUtc(double bySeconds);

    double Seconds() const override { return seconds; }
    std::int64_t UtcMicroseconds() const override;

private:
    double seconds = 0;
    std::int64_t utcAtZero;
};
