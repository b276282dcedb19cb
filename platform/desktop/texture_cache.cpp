/*
 * Evicts the longest unused sprites when a frame ends, until the estimated size fits the budget.
 */
#include "platform/desktop/texture_cache.h"

#include <algorithm>

namespace platform {

std::size_t TextureCache::bytesOf(const Sprite& sprite) {
    return static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * 4 + sizeof(Entry);
}

void TextureCache::endFrame() {
    const auto usedEarlier = [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; };
    while (bytes_ > budget_) {
        // There is an entry to find: an empty cache counts 0 bytes, which exceeds no budget.
        const auto stalest = std::min_element(entries_.begin(), entries_.end(), usedEarlier);
        if (stalest->second.lastFrame == frame_) break;
        bytes_ -= bytesOf(stalest->second.sprite);
        entries_.erase(stalest);
    }
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

} // namespace platform
