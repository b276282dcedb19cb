#include "platform/random.h"

#include "platform/check.h"

#include <bit>

namespace platform {

// SplitMix64 spreads the seed, so that neighbouring seconds of the clock give unrelated draws.
void Random::seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        seed += 0x9e3779b97f4a7c15U;
        word = (seed ^ (seed >> 30U)) * 0xbf58476d1ce4e5b9U;
        word = (word ^ (word >> 27U)) * 0x94d049bb133111ebU;
        word ^= word >> 31U;
    }
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17U;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

int Random::between(int lowest, int highest) {
    check(lowest <= highest, "a random draw has something to choose from");
    if (!scripted_.empty()) {
        const int draw = scripted_.back();
        scripted_.pop_back();
        check(draw >= lowest && draw <= highest, "a scripted draw lies in its range");
        return draw;
    }
    // With 64 random bits and at most 2^32 choices, the remainder's bias is far too small to matter.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % choices));
}

void Random::script(const std::vector<int>& draws) {
    scripted_.assign(draws.rbegin(), draws.rend());
}

} // namespace platform
