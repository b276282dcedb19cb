#pragma once

#include "platform/clock.h"
#include "platform/storage.h"
#include "platform/text_layout.h"

#include <string_view>

namespace platform {

// With `Canvas`, all that a back end provides. In return it feeds input to `App` and runs its loop.
class Device {
public:
    virtual ~Device() = default;

    virtual const Clock& clock() const = 0;
    virtual const Font& font() const = 0;
    virtual Storage& storage() = 0;

    virtual void writeToConsole(std::string_view line) = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual void hideStatusBar() = 0;
};

} // namespace platform
