#pragma once

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/ui/button.h"
#include "tests/events/todays_event.h"
#include "tests/support/playtest.h"

namespace belltime {

inline constexpr std::string_view back = backArrow.picture;
inline constexpr std::string_view forward = forwardArrow.picture;

// A player at the hub, on the day of one of ZUZ's events.
class Booker : public Playtest {
public:
    explicit Booker(EventType type, std::string_view ownFed = "ZUZ") : Playtest(newGame(ownFed)) {
        turnToZuz(game(), type);
    }

    Fed& zuzFed() { return game().fed[zuz]; }
    Wrestler& at(int place) { return game().wrestler[wrestlerAt(game(), zuz, Place{place})]; }
    void crown(Title title, int place) { awardTitle(game(), zuz, title, at(place).licenseNo); }

    // The widest names that can be typed, with both belts on the first man.
    void giveWorstNames() {
        for (int place = 1; place <= zuzFed().wrestlers; ++place) at(place).name = "WWWWWWWWWWWW MMMMMMMMMMMM";
        for (const Title title : bothTitles) crown(title, 1);
    }

    Booker& openVenue() {
        tap("Advance\nGame").tap("Continue");
        return *this;
    }

    Booker& openBooking() {
        openVenue().tap("Finalise\nVenue");
        if (game().eventType == EventType::ppv) tap("Finalise\nPPV");
        return *this;
    }

    // Takes whoever is offered, in a tag match wherever one fits if he likes them.
    Booker& bookDownTo(int lastSlot, bool likesTagMatches = false) {
        for (int slot = game().matchBooking; slot >= lastSlot; --slot) {
            if (likesTagMatches && !tap(forward).canTap("Select\nMatch")) tap(back);
            tap("Select\nMatch");
            tap(canTap("Confirm\nPromo") ? "Confirm\nPromo" : "Confirm\nMatch");
        }
        return *this;
    }
};

} // namespace belltime
