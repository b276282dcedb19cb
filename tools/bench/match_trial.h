#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

#include <chrono>
#include <map>
#include <span>
#include <vector>

namespace belltime {

// What a long run of simulated matches came to. The benchmark prints it, and the tests hold the moves to it.
struct MatchTrial {
    std::map<Finish, int> finishes;
    std::vector<int> seconds; // on the match clock, shortest first
    int appearances = 0;
    int injuries = 0;                            // appearances that ended in one
    std::chrono::duration<double> engineTime{0}; // real time, with the rating and the write-back

    double percentBy(Finish finish) const;
    double percentByOtherFinishes() const; // than pinfall and submission
    double minutesAtPercentile(int percentile) const;
    double percentInjured() const { return 100.0 * injuries / appearances; }
    double matchesPerSecond() const { return static_cast<double>(seconds.size()) / engineTime.count(); }
};

// Matches of 30 minutes at most between fresh members of one fed, in one new world after another. Every run has the
// same seeds, and so the same results.
MatchTrial runMatchTrial(SegmentKind kind, int matches);

// Makes a plain match between these men, the red corner first, the one that is running.
BookedSegment& bookTrialMatch(GameState& game, std::span<const WrestlerId> entrants);

} // namespace belltime
