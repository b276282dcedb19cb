/*
 * Runs many simulated matches and gathers how they ended, how long they took and whom they
 * injured. Worlds are generated in turn, and each serves for up to a hundred matches. After each
 * match its entrants are put back from a copy of the fresh world, so that injuries and wear do not
 * carry over to later ones. One random generator runs through the whole trial, so changing the
 * order or number of draws changes every result after it.
 */
#include "tools/bench/match_trial.h"

#include "scripts/match/rules/match.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/world_generation.h"

#include <algorithm>
#include <memory>

namespace belltime {
namespace {

constexpr int matchesInEachWorld = 100;

std::vector<WrestlerId> drawEntrants(const GameState& game, Random& random, int participants) {
    std::vector<WrestlerId> entrants;
    // A man drawn twice is drawn again, so the block must hold at least as many different members
    // as the match needs, or this never ends.
    while (std::ssize(entrants) < participants) {
        const WrestlerId id = random.pick(blockOf(game, game.activeFed));
        if (std::find(entrants.begin(), entrants.end(), id) == entrants.end()) entrants.push_back(id);
    }
    return entrants;
}

void runMatch(GameState& game, Random& random, SegmentKind kind, MatchTrial& trial) {
    // Must come before the draw, which takes its men from the active fed.
    game.activeFed = random.pick(allFeds);
    const std::vector<WrestlerId> entrants = drawEntrants(game, random, game.matchType[kind].participants);
    bookTrialMatch(game, entrants);

    // Only the simulation is timed; drawing the entrants and booking the match stay out of the
    // engine's speed.
    const auto bell = std::chrono::steady_clock::now();
    simulateMatch(game, random);
    trial.engineTime += std::chrono::steady_clock::now() - bell;

    ++trial.finishes[game.winType];
    // A match of 12 minutes and 30 seconds is stored as 750.
    trial.seconds.push_back(game.roundMins * 60 + game.roundSecs);
    for (const WrestlerId id : entrants) {
        ++trial.appearances;
        // Has to be read here, because undoMatch wipes the injury out.
        if (game.wrestler[id].isInjured) ++trial.injuries;
    }
}

// Everyone who was in the match is as he was before it.
void undoMatch(GameState& game, const World& before) {
    // The entrants are read from the running segment, so this must happen before the next match is
    // booked over it.
    for (const MatchWrestler& entrant : game.segmentRunning().entrants()) {
        game.wrestler[entrant.license] = before.wrestler[entrant.license];
    }
    game.fed[game.activeFed].injuredWrestlers = 0;
    game.dailyNewsTransfer.clear();
}

void runMatchesInNewWorld(Random& random, SegmentKind kind, int matches, MatchTrial& trial) {
    const auto game = std::make_unique<GameState>();
    defineStaticTables(*game);
    generateWorld(*game, random);
    game->playerFed = zuz;

    // Copied before the first match, while nobody has wrestled yet.
    const auto fresh = std::make_unique<const World>(game->world());
    for (int match = 0; match < matches; ++match) {
        runMatch(*game, random, kind, trial);
        undoMatch(*game, *fresh);
    }
}

} // namespace

double MatchTrial::percentBy(Finish finish) const {
    // A finish that never came up has no entry, and counts as 0 percent.
    const auto found = finishes.find(finish);
    return found == finishes.end() ? 0 : 100.0 * found->second / static_cast<double>(seconds.size());
}

double MatchTrial::percentByOtherFinishes() const {
    return 100 - percentBy(Finish::pinfall) - percentBy(Finish::submission);
}

// Relies on the sorting in runMatchTrial and on at least one match. With 10,000 matches the 50th
// percentile is at index 9999 * 50 / 100 = 4999.
double MatchTrial::minutesAtPercentile(int percentile) const {
    return seconds[(seconds.size() - 1) * percentile / 100] / 60.0;
}

MatchTrial runMatchTrial(SegmentKind kind, int matches) {
    Random random(1);
    MatchTrial trial;
    // 250 matches would be split into worlds of 100, 100 and 50.
    for (int left = matches; left > 0; left -= matchesInEachWorld) {
        runMatchesInNewWorld(random, kind, std::min(left, matchesInEachWorld), trial);
    }
    std::sort(trial.seconds.begin(), trial.seconds.end());
    return trial;
}

BookedSegment& bookTrialMatch(GameState& game, std::span<const WrestlerId> entrants) {
    game.attendEvent = game.watchFight = false;

    BookedSegment& match = game.segmentRunning();
    // Assigning a whole new segment clears what the last match left there.
    match = {.bookedSegmentType = SegmentType::match};
    for (const WrestlerId id : entrants) {
        const Tactics tactics = game.wrestler[id].faceIndex < 0 ? Tactics::heel : Tactics::babyface;
        // The count goes up before it serves as the index, so the first man takes place 1.
        match.matchWrestler[++match.participants] = {id, tactics};
    }
    return match;
}

} // namespace belltime
