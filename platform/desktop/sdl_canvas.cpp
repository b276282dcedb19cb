/*
 * Draws pictures, plates, text and fields given in points, with `viewport_` turning points into
 * pixels. `beginFrame` sets that viewport and so comes before any drawing; `endFrame` presents the
 * frame and then tells both caches. Each drawing looks for its sprite under a key made from what
 * shapes the pixels, such as file and size, and a new sprite is built as a surface that `upload`
 * turns into a texture. Colour and opacity stay out of the key, because `copy` applies them to the
 * shared texture.
 */
#include "platform/desktop/sdl_canvas.h"

#include "platform/text_field.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Surface = sdl::Owned<SDL_Surface>;

constexpr std::size_t megabyte = std::size_t{1024} * 1024;

// Halves go up on either side of zero: 2.5 gives 3 and -2.5 gives -2.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// `newDisc` relies on the clamping, as its cover runs below 0 and above 1.
Uint8 toByte(double fraction) {
    return static_cast<Uint8>(nearest(std::clamp(fraction, 0.0, 1.0) * 255));
}

// A palette may hold transparent colours.
Uint32 drawingFormatOf(const SDL_Surface& surface) {
    const bool isOpaque = surface.format->Amask == 0 && surface.format->palette == nullptr;
    return isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

Surface newSurface(int width, int height, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

// By at most a half at a time, since linear filtering skips pixels beyond that. Enlarging is left to the renderer.
Surface shrinkTo(Surface picture, int width, int height) {
    // From 1000 by 600 to 300 by 200 takes two steps, by way of 500 by 300. If a surface cannot be
    // made, `picture` becomes null, which ends the loop and is returned.
    while (picture && (picture->w > width || picture->h > height)) {
        Surface smaller =
            newSurface(std::max(width, picture->w / 2), std::max(height, picture->h / 2), picture->format->format);
        if (smaller) SDL_SoftStretchLinear(picture.get(), nullptr, smaller.get(), nullptr);
        picture = std::move(smaller);
    }
    return picture;
}

// A white disc with a smooth edge, whose quarters are the corners of a plate.
Surface newDisc(int radius) {
    Surface disc = newSurface(2 * radius, 2 * radius, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; disc && y < disc->h; ++y) {
        for (int x = 0; x < disc->w; ++x) {
            // Cover falls from 1 to 0 across one pixel at the rim. With a radius of 8, a pixel
            // centre 7.5 from the middle gets 1, one at 8 gets 0.5 and one at 8.5 gets 0.
            const double cover = radius + 0.5 - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            const SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(disc.get(), &pixel, SDL_MapRGBA(disc->format, 255, 255, 255, toByte(cover)));
        }
    }
    return disc;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, SdlFont& font, Complain complain)
    : renderer_(renderer), font_(font), complain_(std::move(complain)), pictures_(28 * megabyte),
      lettering_(4 * megabyte) {}

void SdlCanvas::beginFrame() {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    viewport_ = Viewport({static_cast<double>(width), static_cast<double>(height)});

    // The whole output turns black, borders included; after that, drawing is kept to the content
    // area.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    clipTo(contentArea);
}

void SdlCanvas::endFrame() {
    SDL_RenderPresent(&renderer_);
    pictures_.endFrame();
    lettering_.endFrame();
}

// Each sprite is made again when it is next drawn.
void SdlCanvas::forgetTextures() {
    pictures_.clear();
    lettering_.clear();
}

// Edges are rounded, not sizes, so that boxes that touch still touch.
SDL_Rect SdlCanvas::pixelsOf(const Box& box) const {
    // Boxes from 0 to 10.4 and from 10.4 to 20.8 pixels become 0 to 10 and 10 to 21, so boxes of
    // equal size may differ by a pixel.
    const Box exact = viewport_.toPixels(box);
    const int x = nearest(exact.x);
    const int y = nearest(exact.y);
    return {x, y, nearest(exact.right()) - x, nearest(exact.bottom()) - y};
}

void SdlCanvas::clipTo(const Box& box) {
    const SDL_Rect wanted = pixelsOf(box);
    // Whatever box is asked for, the clip does not reach beyond the content area.
    const SDL_Rect area = pixelsOf(contentArea);
    SDL_Rect clip{};
    SDL_IntersectRect(&wanted, &area, &clip);
    SDL_RenderSetClipRect(&renderer_, &clip);
}

// Converted straight into the texture: a second copy of a whole background would cost time and leave holes in the heap.
Sprite SdlCanvas::upload(SDL_Surface* surface) const {
    // A missing surface or texture gives an empty sprite, which `copy` passes over: the item is
    // left out and the rest of the frame goes on.
    if (surface == nullptr) return {};
    const Uint32 format = drawingFormatOf(*surface);
    sdl::Owned<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return {};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, format, pixels,
                      pitch);
    SDL_UnlockTexture(texture.get());

    if (SDL_ISPIXELFORMAT_ALPHA(format)) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), surface->w, surface->h};
}

Sprite SdlCanvas::loadPicture(const std::string& file, const SDL_Rect& target) {
    Surface picture(IMG_Load((sdl::programFolder() / file).c_str()));
    if (!picture) {
        // `insert` reports true only the first time, so a missing file is complained of once, even
        // if it is asked for in several sizes.
        if (missingPictures_.insert(file).second)
            complain_("Could not load the picture " + file + ": " + IMG_GetError());
        return {};
    }
    // `shrinkTo` needs 32-bit pixels without a palette, since `SDL_SoftStretchLinear` works only
    // on those. A picture that already fits can go straight to `upload`, which converts it anyway.
    if (picture->format->palette != nullptr || picture->w > target.w || picture->h > target.h) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), drawingFormatOf(*picture), 0));
    }
    return upload(shrinkTo(std::move(picture), target.w, target.h).get());
}

void SdlCanvas::copy(const Sprite& sprite, const SDL_Rect* source, const SDL_Rect& target, const Paint& paint) {
    SDL_Texture* texture = sprite.texture.get();
    if (texture == nullptr) return;
    // Set at every copy, because the texture is shared and still carries the paint of its last
    // use.
    SDL_SetTextureColorMod(texture, toByte(paint.colour.red), toByte(paint.colour.green), toByte(paint.colour.blue));
    SDL_SetTextureAlphaMod(texture, toByte(paint.opacity));
    // Opaque textures are made without blending and need it once the paint is translucent. Leaving
    // it on does no harm, as at full opacity the result is the same.
    if (paint.opacity < 1) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(&renderer_, texture, source, &target);
}

void SdlCanvas::drawPicture(const std::string& file, const Box& box, const Paint& paint) {
    const SDL_Rect target = pixelsOf(box);
    if (SDL_RectEmpty(&target) == SDL_TRUE) return;
    // The size belongs in the key because the sprite is shrunk to fit it.
    const std::string key = file + ' ' + std::to_string(target.w) + 'x' + std::to_string(target.h);
    copy(pictures_.findOrMake(key, [&] { return loadPicture(file, target); }), nullptr, target, paint);
}

void SdlCanvas::drawPlate(const Box& box, double cornerRadius, const Paint& paint) {
    const auto [x, y, width, height] = pixelsOf(box);
    // No more than half the shorter side: a plate of 100 by 30 pixels that asks for 20 gets 15.
    const int radius = std::min({nearest(cornerRadius * viewport_.pixelsPerPoint()), width / 2, height / 2});

    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, toByte(paint.colour.red), toByte(paint.colour.green), toByte(paint.colour.blue),
                           toByte(paint.opacity));
    // The strips do not overlap, or a translucent plate would show darker bands. At 100 by 40 with
    // a radius of 8 they are 84 by 8, 100 by 24 and 84 by 8, which leaves four corners of 8 by 8.
    const SDL_Rect strips[] = {{x + radius, y, width - 2 * radius, radius},
                               {x, y + radius, width, height - 2 * radius},
                               {x + radius, y + height - radius, width - 2 * radius, radius}};
    for (const SDL_Rect& strip : strips) {
        if (SDL_RectEmpty(&strip) == SDL_FALSE) SDL_RenderFillRect(&renderer_, &strip);
    }
    if (radius <= 0) return;

    // One white disc serves plates of every colour. Its key is a bare number, which cannot equal a
    // picture's key, as those contain a space.
    const Sprite& disc = pictures_.findOrMake(std::to_string(radius), [&] { return upload(newDisc(radius).get()); });
    // Each corner is 0 or 1 across and down, and picks both the quarter of the disc and its place:
    // {1, 0} puts the top right quarter at the plate's right edge.
    for (const SDL_Point corner : {SDL_Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const SDL_Rect quarter{corner.x * radius, corner.y * radius, radius, radius};
        copy(disc, &quarter, {x + corner.x * (width - radius), y + corner.y * (height - radius), radius, radius},
             paint);
    }
}

void SdlCanvas::drawText(const std::string& line, Point baselineStart, double size, const Paint& paint) {
    const double pixelSize = size * viewport_.pixelsPerPoint();
    // Sizes are told apart by tenths of a pixel, so 23.96 and 24.04 both become 240 and share the
    // lettering of whichever came first.
    const Sprite& sprite = lettering_.findOrMake(std::to_string(nearest(pixelSize * 10)) + ' ' + line, [&] {
        const SdlFont::Rendering rendering = font_.render(line, pixelSize);
        Sprite made = upload(rendering.surface.get());
        made.baseline = rendering.baseline;
        return made;
    });
    const Point start = viewport_.toPixels(baselineStart);
    // The sprite is placed by its top edge, so its baseline is taken off to bring the letters onto
    // the line.
    copy(sprite, nullptr, {nearest(start.x), nearest(start.y) - sprite.baseline, sprite.width, sprite.height}, paint);
}

void SdlCanvas::drawField(const TextField& field, const Box& box) {
    constexpr Colour focusGold{1, 0.76, 0.2};
    constexpr Colour steel{0.55, 0.6, 0.7};
    constexpr double caretWidth = 2;
    drawPlate(box, 8, {field.hasFocus() ? focusGold : steel});
    // Inset by 3 points, so the first plate shows as a border; the radius is 3 less too, which
    // keeps the border even round the corners.
    drawPlate(box.inset(3, 3), 5, {});

    // A text too long for the field moves left to keep the caret in sight.
    const Box inside = box.inset(TextField::padding, (box.height - TextField::textSize * lineHeight) / 2);
    // `caret` counts bytes and must not exceed the length of the text, or `substr` throws. Without
    // focus, the text is shown from its start.
    const std::string_view beforeCaret = std::string_view(field.text()).substr(0, field.hasFocus() ? field.caret() : 0);
    const double caretX = font_.widthOf(beforeCaret) * TextField::textSize;
    // With 200 points of room and the caret at 250, the text moves left by 250 + 2 - 200 = 52,
    // which leaves the caret just inside the right edge.
    const double left = inside.x - std::max(0.0, caretX + caretWidth - inside.width);

    clipTo(inside);
    drawText(field.text(), {left, inside.y + baselineDepth * TextField::textSize}, TextField::textSize,
             {field.colour()});
    if (field.hasFocus()) drawPlate({left + caretX, inside.y, caretWidth, inside.height}, 0, {field.colour()});
    // Without this, whatever is drawn next would be cut off at this field's edges.
    clipTo(contentArea);
}

} // namespace platform
