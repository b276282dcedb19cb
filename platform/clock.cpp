/*
 * Tells elapsed, Unix and calendar time, from the system or from a clock moved by hand. Both split
 * Unix seconds with `splitUp`, one in the local zone, the other in Greenwich time.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {
namespace {

LocalTime splitUp(std::int64_t unixSeconds, std::tm* (*inZone)(const std::time_t*, std::tm*)) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    inZone(&time, &parts);
    // `std::tm` counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace

Millis SystemClock::elapsed() const {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

std::int64_t SystemClock::unixSeconds() const {
    return std::time(nullptr);
}

LocalTime SystemClock::localTime() const {
    return splitUp(unixSeconds(), localtime_r);
}

std::int64_t ManualClock::unixSeconds() const {
    // Part seconds are cut off: 1999 ms add one second.
    return start_ + std::chrono::duration_cast<std::chrono::seconds>(elapsed_).count();
}

LocalTime ManualClock::localTime() const {
    return splitUp(unixSeconds(), gmtime_r);
}

} // namespace platform
