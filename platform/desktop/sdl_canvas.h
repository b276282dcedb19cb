/*
 * Declares a Canvas that draws through an SDL renderer, with one texture cache for pictures and
 * another for lettering. The window loop brackets the app's drawing with beginFrame and endFrame,
 * and calls forgetTextures once SDL reports that the render device was reset.
 */
#pragma once

#include "platform/canvas.h"
#include "platform/desktop/sdl_font.h"
#include "platform/desktop/texture_cache.h"
#include "platform/viewport.h"

#include <functional>
#include <set>
#include <string>

namespace platform {

// Draws with any SDL renderer: the window's, or the software one off screen.
class SdlCanvas final : public Canvas {
public:
    using Complain = std::function<void(std::string_view)>;

    SdlCanvas(SDL_Renderer& renderer, SdlFont& font, Complain complain);

    void beginFrame();
    void endFrame();
    void forgetTextures();

    void drawPicture(const std::string& file, const Box& box, const Paint& paint) override;
    void drawPlate(const Box& box, double cornerRadius, const Paint& paint) override;
    void drawText(const std::string& line, Point baselineStart, double size, const Paint& paint) override;
    void drawField(const TextField& field, const Box& box) override;

private:
    SDL_Rect pixelsOf(const Box& box) const;
    void clipTo(const Box& box);
    Sprite upload(SDL_Surface* surface) const;
    Sprite loadPicture(const std::string& file, const SDL_Rect& target);
    void copy(const Sprite& sprite, const SDL_Rect* source, const SDL_Rect& target, const Paint& paint);

    // Renderer and font are held by reference, so both must outlive the canvas, whose cached
    // textures belong to the renderer.
    SDL_Renderer& renderer_;
    SdlFont& font_;
    Complain complain_;
    // Until it is replaced, it maps as if the output were 1280 by 720.
    Viewport viewport_{{visibleBand.width, visibleBand.height}};
    TextureCache pictures_;
    TextureCache lettering_;
    std::set<std::string> missingPictures_;
};

} // namespace platform
