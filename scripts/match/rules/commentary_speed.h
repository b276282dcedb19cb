#pragma once

namespace belltime {

// Half a second slower, and after the slowest the fastest again. A speed that is none of the steps stays as it is.
constexpr double nextCommentarySpeed(double seconds) {
    constexpr double step = 0.5;
    constexpr int steps = 8;
    for (int at = 1; at <= steps; ++at) {
        if (seconds == at * step) return (at % steps + 1) * step;
    }
    return seconds;
}

} // namespace belltime
