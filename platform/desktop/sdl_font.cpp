#include "platform/desktop/sdl_font.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Lines are measured this large, so that rounding to whole pixels does not count.
constexpr int rulerSize = 1024;
constexpr std::size_t mostFaces = 24;

} // namespace

Result<std::unique_ptr<SdlFont>> SdlFont::open(const std::filesystem::path& file) {
    auto font = std::make_unique<SdlFont>(file);
    if (!font->ruler_) return Failure{"Could not load the font " + file.string()};
    return font;
}

SdlFont::SdlFont(const std::filesystem::path& file)
    : file_(static_cast<char*>(SDL_LoadFile(file.c_str(), &fileSize_))) {
    TTF_Init();
    if (file_) ruler_ = openFace(rulerSize * 10);
}

SdlFont::~SdlFont() {
    faces_.clear();
    ruler_.reset();
    TTF_Quit();
}

sdl::Owned<TTF_Font> SdlFont::openFace(int tenthsOfPixel) const {
    // Sizes can only be whole points, so the size goes into the resolution: one point at 72n dpi is n pixels.
    const auto dpi = static_cast<unsigned>(std::lround(tenthsOfPixel * 7.2));
    SDL_RWops* const source = SDL_RWFromConstMem(file_.get(), static_cast<int>(fileSize_));
    sdl::Owned<TTF_Font> face(TTF_OpenFontDPIRW(source, SDL_TRUE, 1, dpi, dpi));
    // Hinting would change the letters' widths from one size to the next.
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

double SdlFont::widthOf(std::string_view line) const {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), std::string(line).c_str(), &width, nullptr);
    return static_cast<double>(width) / rulerSize;
}

SdlFont::Rendering SdlFont::render(const std::string& line, double pixelSize) {
    const int size = std::max(10, static_cast<int>(std::lround(pixelSize * 10)));
    if (faces_.size() >= mostFaces && !faces_.contains(size)) faces_.clear();
    sdl::Owned<TTF_Font>& face = faces_[size];
    if (!face) face = openFace(size);
    if (!face) return {};

    constexpr SDL_Color white{255, 255, 255, 255};
    return {sdl::Owned<SDL_Surface>(TTF_RenderUTF8_Blended(face.get(), line.c_str(), white)),
            TTF_FontAscent(face.get())};
}

} // namespace platform
