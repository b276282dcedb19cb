/*
 * Manages the player's fed with simple fixed rules, acting on Mondays only. Contracts come first,
 * then recruits from the rival feds, then free agents for the places still open, and feuds last,
 * when the roster is settled.
 */
#include "tools/career/manager.h"

#include "scripts/calendar/rules/negotiation.h"
#include "scripts/screens/rules/feuds.h"
#include "scripts/screens/rules/free_agents.h"
#include "scripts/shell/rules/blocks.h"

#include <vector>

namespace belltime {
namespace {

constexpr int wantedRoster = 30;
constexpr int feudsAtOnce = 4;
constexpr int weeksOfAFeud = 16;

// He never haggles: the opening offer is all that the wrestler expects, or all that the budget allows.
void makeOffer(World& world, WrestlerId id) {
    // Most callers pass whole blocks of wrestlers, so those who cannot be signed are passed over
    // here.
    if (!isOpenToOffer(world.wrestler[id]) || !hasPlaceFor(world.fed[world.playerFed], world.wrestler[id])) return;
    Negotiation talks(world, id);
    if (talks.answer().isAccepted) talks.sign();
}

void recruitFrom(World& world, FedId source) {
    // A reference, so the count checked in the loop includes those just signed. With 28 on the
    // roster and 1 pending, one more signing ends the search.
    const Fed& fed = world.fed[world.playerFed];
    const auto block = blockOf(world, source);
    const std::vector<WrestlerId> candidates(block.begin(), block.end()); // a signing changes the block
    for (const WrestlerId id : candidates) {
        if (fed.wrestlers + fed.pendingWrestlers >= wantedRoster) return;
        makeOffer(world, id);
    }
}

void bookFeuds(World& world) {
    for (int number = 1; number <= feudsAtOnce; ++number) {
        const FeudSlot slot{number};
        FeudBooking booking(world, world.playerFed, slot);
        // Starts a feud in an empty slot and ends one that has run 16 weeks. Each slot gets one
        // call a visit, so an ended feud is not replaced until a later Monday.
        if (!booking.isActive() || world.fed[world.playerFed].feud[slot].weeks >= weeksOfAFeud) booking.startOrEnd();
    }
}

} // namespace

void manageFed(World& world) {
    if (world.dayText != Day::mon) return;

    for (const WrestlerId id : blockOf(world, world.playerFed)) makeOffer(world, id);
    for (const FedId rival : allFeds) {
        if (rival != world.playerFed) recruitFrom(world, rival);
    }
    // Recruiting goes down the block in order and stops when the roster is full, so the order
    // decides who gets an offer.
    sortFreeAgents(world);
    recruitFrom(world, freeAgency);
    bookFeuds(world);
}

} // namespace belltime
