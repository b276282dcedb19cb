#pragma once

#include "platform/desktop/sdl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

struct Sprite {
    sdl::Owned<SDL_Texture> texture; // null if it could not be made
    int width = 0;
    int height = 0;
    int baseline = 0; // of a line of text
};

// Keeps what was drawn lately, up to a budget of bytes. What the current frame uses is kept even beyond it.
class TextureCache {
public:
    explicit TextureCache(std::size_t budget) : budget_(budget) {}

    template <class Make> const Sprite& findOrMake(const std::string& key, Make make) {
        const auto [entry, isNew] = entries_.try_emplace(key);
        if (isNew) {
            entry->second.sprite = make();
            bytes_ += bytesOf(entry->second.sprite);
        }
        entry->second.lastFrame = frame_;
        return entry->second.sprite;
    }

    void endFrame();
    void clear();

private:
    struct Entry {
        Sprite sprite;
        std::uint64_t lastFrame = 0;
    };

    static std::size_t bytesOf(const Sprite& sprite);

    std::unordered_map<std::string, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform
