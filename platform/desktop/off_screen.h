#pragma once

#include "platform/desktop/sdl.h"
#include "platform/geometry.h"
#include "platform/result.h"

#include <filesystem>

namespace platform {

// A surface in memory under the software renderer: the real pixels, with no display.
class OffScreen {
public:
    static Result<OffScreen> open(int width, int height);

    SDL_Renderer& renderer() { return *renderer_; }
    Size size() const;
    Colour pixelAt(int x, int y) const;
    Status writePng(const std::filesystem::path& file) const;

private:
    sdl::Owned<SDL_Surface> surface_;
    sdl::Owned<SDL_Renderer> renderer_;
};

} // namespace platform
