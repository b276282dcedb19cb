#pragma once

#include "platform/device.h"

#include <cstddef>
#include <string_view>

namespace platform {

// Usage events go to a small log beside the saves. Nothing leaves the device.
class Analytics {
public:
    static constexpr std::string_view logName = "analytics.log";
    static constexpr std::size_t maxLogBytes = std::size_t{64} * 1024;

    explicit Analytics(Device& device) : device_(device) {}

    // Without a well-formed key the client does not start, and events are dropped.
    void start(std::string_view apiKey);
    void logEvent(std::string_view name);

private:
    Device& device_;
    bool started_ = false;
};

} // namespace platform
