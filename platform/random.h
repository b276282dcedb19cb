#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace platform {

// The same seed gives the same draws with every compiler, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

    void seed(std::uint64_t seed);

    // Uniform, with both ends included.
    int between(int lowest, int highest);

    template <class List> const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(1, static_cast<int>(std::size(list))) - 1);
    }

    // For tests: the next draws give these values, in order, whatever the seed. Each must lie in its draw's range.
    void script(const std::vector<int>& draws);
    std::size_t scriptedDrawsLeft() const { return scripted_.size(); }

private:
    std::uint64_t next();

    std::array<std::uint64_t, 4> state_{};
    std::vector<int> scripted_; // the next draw is the last
};

} // namespace platform
