#pragma once

#include "scripts/shell/state/card.h"
#include "scripts/shell/state/static_tables.h"
#include "scripts/shell/state/world.h"

#include <string>
#include <vector>

namespace belltime {

using NewsQueue = std::vector<std::string>; // oldest first

// Nothing passes from screen to screen but this. Only its `World` is saved.
struct GameState : World, StaticTables {
    // What is on view.
    FedId activeFed = zuz;          // also the fed whose event is on; `noFed` among the free agents
    int pageStart = 1;              // the slot at which a list begins
    WrestlerId statsIndex = nobody; // the wrestler of the profile, report, contract and editor screens
    FeudSlot feudIndex = noFeud;    // the feud of the feud editor

    // The card being booked or run.
    OneBased<BookedSegment, mainEventSlot> bookedMatch;
    EventType eventType = EventType::tv;
    int matchesOnCard = 0;
    int matchBooking = 0; // counts down, to 0 when the card is full
    int matchRunning = 1; // counts up, to one beyond the card
    bool attendEvent = true;
    bool watchFight = true;
    bool worldTitleMatchBooked = false;
    bool icTitleMatchBooked = false;

    // The event's figures.
    std::string eventVeuneType = "null";
    int eventMaximumCapacity = 0;
    Money eventVenueRent = 0;
    int eventVenuePercentOfGate = 0;
    double eventTicketPrice = 0;
    double eventTVPPVPrice = 0;
    double eventHeat = 0; // the weighted sum while the card runs, then the weighted mean
    double eventTVRating = 0;
    double ppvBuyRate = 0; // millions, before the price has its effect

    // The segment just run.
    double matchHeat = 0;
    Corner matchWinner = Corner::none; // none after a draw
    Finish winType = Finish::none;
    int roundMins = 0;
    int roundSecs = 0;

    NewsQueue dailyNewsTransfer; // for the next daily update
    NewsQueue matchNewsTransfer; // for the step after this segment

    bool debugAutoPlay = false;

    World& world() { return *this; }
    const World& world() const { return *this; }

    BookedSegment& segmentBooking() { return bookedMatch[matchBooking]; }
    const BookedSegment& segmentBooking() const { return bookedMatch[matchBooking]; }
    BookedSegment& segmentRunning() { return bookedMatch[matchRunning]; }
    const BookedSegment& segmentRunning() const { return bookedMatch[matchRunning]; }
};

} // namespace belltime
