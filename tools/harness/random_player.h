#pragma once

#include "platform/random.h"
#include "tools/harness/harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace belltime {

// One thing that a player does.
struct Gesture {
    enum class Kind { touch, drag, type, wait };

    Kind kind = Kind::wait;
    platform::Point from;
    platform::Point to;
    std::string words; // what is typed, or the label of what is touched
    platform::Millis time{0};

    void playOn(Harness& harness) const;
};

// Plays with whatever is on the screen, knowing nothing of the game but which buttons lead onward. The same seed gives
// the same play.
class RandomPlayer {
public:
    RandomPlayer(Harness& harness, std::uint64_t seed) : harness_(harness), random_(seed) {}

    Gesture decide();

private:
    bool oneIn(int chances) { return random_.between(1, chances) == 1; }
    platform::Point anywhere();
    Gesture typing(const platform::TextField& field);
    Gesture pressing(const std::vector<Gesture>& touches);

    Harness& harness_;
    platform::Random random_;
    bool isInAHurry_ = false;
};

} // namespace belltime
