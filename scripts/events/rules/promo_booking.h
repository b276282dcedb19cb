#pragma once

#include "scripts/events/rules/picks.h"

#include <string>

namespace belltime {

// The player's choices for the promo in the slot `matchBooking`. Anybody on the roster may be its speaker.
class PromoBooking {
public:
    explicit PromoBooking(GameState& game);

    const Wrestler& speaker() const { return picks_.wrestler(1); }
    bool isVideo() const { return kind_ == PromoKind::videoPromo; }
    bool playsHeel() const { return stance_ == Tactics::heel; }

    void stepSpeaker(Direction direction);
    void toggleKind();
    void toggleStance();

    // A badly injured man cannot come to the ring.
    bool isBarred() const;

    std::string kindLine() const;
    std::string stanceLine() const;

    // Fills the slot, and moves the booking on to the next one down.
    void confirm();

private:
    MatchWrestler rival() const;

    GameState& game_;
    Picks picks_;
    PromoKind kind_ = PromoKind::videoPromo;
    Tactics stance_;
};

} // namespace belltime
