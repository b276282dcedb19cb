/*
 * Builds the sentences and headings shown during booking, reading the game state without changing
 * it. The prompt, heading, count and size lines speak of the slot `matchBooking`, while
 * runningOrderLine is told which slot to describe. Which slots take matches, and how many matches
 * and wrestlers are left, comes from the slot-filling rules, so the wording follows those rules.
 */
#include "scripts/events/rules/booking_texts.h"

#include "scripts/events/rules/slot_filling.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

// Whatever is neither tweener nor face is called a heel.
std::string_view roleOf(Alignment alignment) {
    if (alignment == Alignment::tweener) return "tweener";
    return alignment == Alignment::face ? "babyface" : "heel";
}

} // namespace

// Promo slots are dealt with first, so the main event and opening wording is reached only by a
// slot that takes a match.
std::string slotPrompt(const GameState& game) {
    constexpr std::string_view select = "Select the type of match you would like for ";
    const int slot = game.matchBooking;
    if (!isMatchSlot(game, slot)) return concat("You must book a promo spot for Segment ", slot);
    if (slot == mainEventSlot) return concat(select, "the main event of the show:");
    if (slot == openingSlot) return concat(select, "the opening match:");
    return concat(select, "Segment ", slot);
}

std::string slotHeading(const GameState& game) {
    if (game.matchBooking == mainEventSlot) return "Main Event:";
    if (game.matchBooking == openingSlot) return "Opening Match:";
    return concat("Segment ", game.matchBooking);
}

std::string countsLine(const GameState& game) {
    return concat("You have ", matchesLeft(game, game.matchBooking), " matches left to book on this card, and ",
                  wrestlersAvailable(game), " wrestlers available to book in them.");
}

// Any maximum other than 2 gets the second sentence, which promises room for a match of 4.
std::string sizeLine(const GameState& game) {
    if (calcMaxMatchSize(game, game.matchBooking) == 2) {
        return "You only have enough wrestlers available to add singles matches for the rest of this card.";
    }
    return "You still have enough wrestlers available to add at least one match consisting of 4 participants to this "
           "card.";
}

// Having participants is what marks a slot as booked. A booked promo shows its header above its
// line-up, a booked match its line-up alone, and an empty slot just the name of its kind.
std::string runningOrderLine(const GameState& game, int slot) {
    const BookedSegment& segment = game.bookedMatch[slot];
    const bool isBooked = segment.participants > 0;
    if (!isMatchSlot(game, slot)) {
        return isBooked ? concat(segment.textMatchHeader, "\n", segment.textMatchLineUp) : "Promo";
    }
    if (isBooked) return segment.textMatchLineUp;
    if (slot == mainEventSlot) return "Main Event";
    return slot == openingSlot ? "Opening Match" : "Match";
}

std::string alignmentSentence(const World& world, const Wrestler& wrestler) {
    // `nobody` must be ruled out before the id is used as an index.
    const std::string feud = wrestler.rival == nobody
                                 ? "He's not currently feuding with anybody."
                                 : concat("He's currently feuding with ", world.wrestler[wrestler.rival].name, ".");
    return concat(wrestler.name, " is a ", roleOf(wrestler.faceHeel), " with a fan buzz of ", wrestler.heat, ". ",
                  feud);
}

std::string lastEventLine(const GameState& game) {
    // Generic because the PPV and TV histories hold different entry types. Entry 1 is the latest
    // in both.
    const auto lineFor = [&](const auto& last) {
        return concat("Your last ", game.eventType, " event sold ", last.attend, " seats out of ", last.capacity,
                      " at ", dollars(last.tickets));
    };
    const Fed& fed = game.fed[game.activeFed];
    return game.eventType == EventType::ppv ? lineFor(fed.ppvHistory[1]) : lineFor(fed.eventHistory[1]);
}

std::string pastPpvLine(const PpvHistoryEntry& ppv) {
    // Buys are kept in millions, so 0.25 stands for 250,000.
    return concat(ppv.date, ": ", fixed(ppv.buys, 3), " million buys at ", dollars(fixed(ppv.ppvPrice, 2)));
}

} // namespace belltime
