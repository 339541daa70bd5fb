/*
 * Reads real time from the system's steady and calendar clocks; the virtual clock instead adds the
 * seconds advanced so far to a UTC offset.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace {

// Rounds to the nearest microsecond, so a product that falls just short of a whole number does not
// lose one.
std::int64_t ToMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

}  // namespace

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcMicroseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void VirtualClock::ShiftUtc(double bySeconds) {
    utcAtZero += ToMicroseconds(bySeconds);
}

std::int64_t VirtualClock::UtcMicroseconds() const {
    return utcAtZero + ToMicroseconds(seconds);
}
