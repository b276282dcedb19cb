#pragma once

#include "platform/result.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The app's own named files, which outlive its run.
class Storage {
public:
    using WriteDone = std::function<void(const Status&)>;

    virtual ~Storage() = default;

    // Nothing for a file that is missing; a failure for one that is there but cannot be read.
    virtual Result<std::optional<std::string>> read(std::string_view name) = 0;

    // Replaces the whole file. After a failure, or a crash half way, the earlier file is still intact. A browser only
    // learns the outcome later, so `done` may be called before this returns or some time after.
    virtual void write(std::string_view name, std::string_view text, WriteDone done) = 0;

    // Adds a line to a log, dropping old lines to stay within `maxBytes`. A log may lose lines without a word.
    virtual void appendToLog(std::string_view name, std::string_view line, std::size_t maxBytes) = 0;
};

} // namespace platform
