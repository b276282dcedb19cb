#pragma once

#include "scripts/events/rules/picks.h"

namespace belltime {

// Before the player books the first slot of a card.
void beginPlayerBooking(GameState& game);

// The player's choices for a match in the slot `matchBooking`. Titles and stipulations go into the slot as he chooses
// them, so they are still there if he backs out and returns; the time limit starts afresh.
class MatchBooking {
public:
    MatchBooking(GameState& game, SegmentKind kind);

    const Picks& picks() const { return picks_; }
    Corner cornerOf(int pick) const { return pick <= picks_.count() / 2 ? Corner::red : Corner::blue; }
    void stepPicker(int pick, Direction direction);

    // The corner that can put this title up in a singles match: its holder's, or the red one if it is vacant and no
    // other match of the card is for it.
    Corner cornerOffering(Title title) const;
    void toggleTitle(Title title);

    void cycleTimeLimit();
    void toggleDisqualifications();
    void toggleCountOuts();

    // Fills the slot, and moves the booking on to the next one down.
    void confirm();

private:
    void withdrawTitlesNotOnOffer();

    GameState& game_;
    SegmentKind kind_;
    Picks picks_;
};

} // namespace belltime
