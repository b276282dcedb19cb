/*
 * Opens the font first, as the one step here that can report failure, and builds the device only
 * once it has one. Storage, lettering and canvas then share that device's lifetime.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdio>

namespace platform {

void DesktopDevice::standardError(std::string_view line) {
    // Copied because `%s` needs a closing zero, which a `string_view` need not have.
    std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

Result<std::unique_ptr<DesktopDevice>> DesktopDevice::open(SDL_Renderer& renderer, const Clock& clock,
                                                           const std::filesystem::path& dataFolder, Console console) {
    auto font = SdlFont::open(sdl::programFolder() / "fonts/LiberationSans-Regular.ttf");
    if (!font) return Failure{font.reason()};
    return std::make_unique<DesktopDevice>(renderer, clock, dataFolder, std::move(console), std::move(*font));
}

// Members are built in the order of their declaration, not of this list, and `canvas_` uses both
// `font_` and `console_`.
DesktopDevice::DesktopDevice(SDL_Renderer& renderer, const Clock& clock, const std::filesystem::path& dataFolder,
                             Console console, std::unique_ptr<SdlFont> font)
    : clock_(clock), console_(std::move(console)), storage_(dataFolder), font_(std::move(font)),
      canvas_(renderer, *font_, console_) {}

void DesktopDevice::keepAwake(bool awake) {
    keptAwake_ = awake;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace platform
