/*
 * Renders into a surface in memory, whose pixels can then be read one by one or saved as a PNG.
 */
#include "platform/desktop/off_screen.h"

#include <SDL_image.h>

#include <cstddef>

namespace platform {

Result<OffScreen> OffScreen::open(int width, int height) {
    OffScreen screen;
    screen.surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    // The renderer draws into the surface, which must outlive it; the header declares it second,
    // so it is destroyed first.
    if (screen.surface_) screen.renderer_.reset(SDL_CreateSoftwareRenderer(screen.surface_.get()));
    if (!screen.renderer_) return Failure{SDL_GetError()};
    return screen;
}

Size OffScreen::size() const {
    return {static_cast<double>(surface_->w), static_cast<double>(surface_->h)};
}

Colour OffScreen::pixelAt(int x, int y) const {
    check(x >= 0 && x < surface_->w && y >= 0 && y < surface_->h, "a pixel lies on the screen");
    // The pitch is in bytes and a pixel takes four. With a pitch of 400, pixel (3, 2) is number 2
    // * 400 / 4 + 3 = 203.
    const Uint32 pixel = static_cast<const Uint32*>(surface_->pixels)[std::ptrdiff_t{y} * surface_->pitch / 4 + x];
    const auto channel = [&](unsigned shift) { return ((pixel >> shift) & 0xFFU) / 255.0; };
    return {channel(16), channel(8), channel(0)};
}

Status OffScreen::writePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) return Failure{IMG_GetError()};
    return success;
}

} // namespace platform
