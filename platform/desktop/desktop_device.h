/*
 * Gathers the clock, storage, font and canvas of a desktop computer behind the `Device` interface.
 * `open` is the way in that can fail; it loads the font and hands it to the constructor. The
 * renderer and the clock stay the caller's and must outlive the device.
 */
#pragma once

#include "platform/desktop/folder_storage.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_font.h"
#include "platform/device.h"

#include <functional>
#include <memory>

namespace platform {

// A desktop computer, with or without a window.
class DesktopDevice final : public Device {
public:
    using Console = std::function<void(std::string_view)>;

    static void standardError(std::string_view line);
    static Result<std::unique_ptr<DesktopDevice>> open(SDL_Renderer& renderer, const Clock& clock,
                                                       const std::filesystem::path& dataFolder, Console console);

    // `font` must not be null, since the canvas is built from what it points to.
    DesktopDevice(SDL_Renderer& renderer, const Clock& clock, const std::filesystem::path& dataFolder, Console console,
                  std::unique_ptr<SdlFont> font);

    SdlCanvas& canvas() { return canvas_; }
    bool isKeptAwake() const { return keptAwake_; }

    const Clock& clock() const override { return clock_; }
    const Font& font() const override { return *font_; }
    Storage& storage() override { return storage_; }
    // An empty `Console` would throw `std::bad_function_call` here.
    void writeToConsole(std::string_view line) override { console_(line); }
    void keepAwake(bool awake) override;
    void hideStatusBar() override {} // a window has none

private:
    const Clock& clock_;
    Console console_;
    FolderStorage storage_;
    std::unique_ptr<SdlFont> font_;
    // Must stay declared after `console_` and `font_`, from which it is built.
    SdlCanvas canvas_;
    bool keptAwake_ = false;
};

} // namespace platform
