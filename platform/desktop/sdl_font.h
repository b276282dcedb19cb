#pragma once

#include "platform/desktop/sdl.h"
#include "platform/result.h"
#include "platform/text_layout.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class SdlFont final : public Font {
public:
    struct Rendering {
        sdl::Owned<SDL_Surface> surface; // white, and null if there is nothing to draw
        int baseline = 0;
    };

    static Result<std::unique_ptr<SdlFont>> open(const std::filesystem::path& file);

    explicit SdlFont(const std::filesystem::path& file);
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;
    ~SdlFont() override;

    double widthOf(std::string_view line) const override;
    Rendering render(const std::string& line, double pixelSize);

private:
    sdl::Owned<TTF_Font> openFace(int tenthsOfPixel) const;

    // The file is held in memory, or every pair of letters that is measured would go back to the disk for its kerning.
    std::size_t fileSize_ = 0;
    sdl::Owned<char> file_;
    sdl::Owned<TTF_Font> ruler_;
    std::map<int, sdl::Owned<TTF_Font>> faces_; // by size, each with its own glyphs ready drawn
};

} // namespace platform
