#pragma once

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// Fills the running slot with the first wrestlers of ZUZ, after stripping the fed of its champions. The first half
// of them are booked as babyfaces and the rest as heels.
inline BookedSegment& bookFirstWrestlers(GameState& game, int participants) {
    game.activeFed = zuz;
    for (const Title title : bothTitles) {
        WrestlerId& champion = championOf(game.fed[zuz], title);
        if (champion != nobody) holdsTitle(game.wrestler[champion], title) = false;
        champion = nobody;
    }
    BookedSegment& segment = game.segmentRunning() = {};
    segment.participants = participants;
    for (int place = 1; place <= participants; ++place) {
        const Tactics tactics = place <= (participants + 1) / 2 ? Tactics::babyface : Tactics::heel;
        segment.matchWrestler[place] = {wrestlerAt(game, zuz, Place{place}), tactics};
    }
    return segment;
}

inline Feud& makeRivals(World& world, Wrestler& one, Wrestler& other, double buzz, FeudSlot slot = FeudSlot{1}) {
    one.rival = other.licenseNo;
    other.rival = one.licenseNo;
    one.currentFeud = other.currentFeud = slot;
    return world.fed[one.fed].feud[slot] = {
               .red = one.licenseNo, .blue = other.licenseNo, .buzz = buzz, .active = true};
}

} // namespace belltime
