/*
 * Turns each event into a line of Unix seconds and name, such as "1700000000 opened", and appends
 * it to the size-limited log, provided that `start` has accepted a key of twenty capitals or
 * digits.
 */
#include "platform/analytics.h"

#include <string>

namespace platform {

void Analytics::start(std::string_view apiKey) {
    constexpr std::size_t keyLength = 20;
    // Assigned either way, so a later call with a malformed key stops the logging again.
    started_ = apiKey.size() == keyLength &&
               apiKey.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
    if (started_) device_.writeToConsole("Analytics provider: local log");
}

void Analytics::logEvent(std::string_view name) {
    if (!started_) return;
    const std::string line = std::to_string(device_.clock().unixSeconds()).append(" ").append(name);
    device_.storage().appendToLog(logName, line, maxLogBytes);
}

} // namespace platform
