#pragma once

#include "scripts/shell/state/sets.h"

#include <string>
#include <vector>

namespace belltime {

struct Side;

// Whoever watches a match. He is told what there is to see and hear, and the match goes at his pace.
class Spectator {
public:
    virtual ~Spectator() = default;

    // One to three lines, in the colour of a corner or of none. The match waits until the last has been read.
    virtual void queueCommentary(Corner side, std::vector<std::string> lines) = 0;
    virtual void startPinCountWait() = 0;
    virtual void startHoldWait() = 0;
    virtual bool isWaiting() const = 0;

    virtual void showSide(const Side& side) = 0; // its legal man, his energy and what the crowd makes of him
    virtual void showClock() = 0;
    virtual void showCount(int count) = 0; // the referee's
    virtual void hideCount() = 0;
};

} // namespace belltime
