#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using Millis = std::chrono::milliseconds;

struct LocalTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Time since some fixed moment. It never goes back, so timers run on it.
    virtual Millis elapsed() const = 0;
    virtual std::int64_t unixSeconds() const = 0;
    virtual LocalTime localTime() const = 0;
};

class SystemClock : public Clock {
public:
    Millis elapsed() const override;
    std::int64_t unixSeconds() const override;
    LocalTime localTime() const override;
};

// Moves only when told to, and keeps Greenwich time, so that a run can be repeated anywhere.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixSeconds) : start_(unixSeconds) {}

    void advance(Millis time) { elapsed_ += time; }

    Millis elapsed() const override { return elapsed_; }
    std::int64_t unixSeconds() const override;
    LocalTime localTime() const override;

private:
    std::int64_t start_;
    Millis elapsed_{0};
};

} // namespace platform
