/*
 * Decides which event, if any, falls on the current day and makes the game ready for it.
 * startTodaysEvent looks the day up in the calendar, recounts the host fed, and then either lays
 * out an empty card or cancels the show for lack of fit wrestlers. A cancelled show leaves a news
 * item, a history entry and a change in the fed's cash. The recount must come first, because the
 * fitness test relies on the stored number of injured.
 */
#include "scripts/shell/rules/day_dispatch.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/dates.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

void recountFed(World& world, FedId id) {
    Fed& fed = world.fed[id];
    fed.injuredWrestlers = 0;
    for (const WrestlerId member : blockOf(world, id)) {
        if (world.wrestler[member].isInjured) ++fed.injuredWrestlers;
    }
    fed.monthlyWages = monthlyWageBill(world, id);
    clearMatchBookings(world, id);
}

void layOutCard(GameState& game, EventType type) {
    game.eventType = type;
    // Booking starts at the main event, which is the last slot of the card.
    game.matchesOnCard = game.matchBooking = mainEventSlot;
    for (const int slot : game.bookedMatch.keys()) {
        BookedSegment& segment = game.bookedMatch[slot];
        segment.bookedSegmentType = tvCardTemplate(type)[slot];
        segment.matchWrestler = {};
        segment.participants = 0;
        segment.worldTitleMatch = segment.interTitleMatch = segment.noCountOut = segment.noDQ = false;
        segment.textMatchHeader = segment.textMatchLineUp = "-";
        segment.textMatchResult = segment.textMatchResultExtra = segment.textMatchOutcome = "-";
    }
}

// A show that does not go on still costs something for each head of the last one's crowd.
double cancellationCost(int lastAttendance) {
    // A last crowd of 1000 makes the cost 1000 * 31 * 0.25 = 7750.
    return lastAttendance * 31.0 * 0.25;
}

void cancelTvEvent(GameState& game, Fed& fed) {
    game.dailyNewsTransfer.push_back(
        concat("Last night's ", fed.shortName,
               " live TV event was unfortunately cancelled due to a lack of available talent on the roster. The "
               "network instead showed a \"Best of\" show, with just a small licensing fee going to the wrestling "
               "company itself."));

    const EventHistoryEntry& previous = fed.eventHistory[1];
    // The last show's figures are read before the new entry is pushed, since the push puts another
    // entry at position 1. With an earlier income of 40000 and a crowd of 1000, this show brings
    // in 10000, costs 7750 and leaves 2250.
    const double tvIncome = previous.tvIncome * 0.25;
    const Money profit = roundToDollars(tvIncome - cancellationCost(previous.attend));
    game.eventTVRating = roundTo2(previous.rating * 0.75);
    pushEventHistory(fed, {.rating = game.eventTVRating,
                           .date = weekDate(game.week, game.month, game.year),
                           .trend = Trend::falling,
                           .profit = profit,
                           .tvIncome = tvIncome});
    fed.cash += profit;
}

void cancelPpvEvent(GameState& game, Fed& fed) {
    game.dailyNewsTransfer.push_back(
        concat("Last night's PPV Event due to be held by the ", fed.shortName,
               " has unfortunately been cancelled due to a lack of available talent on the roster."));

    // Nothing comes in for a cancelled PPV, so the profit is the cost with its sign turned: a last
    // crowd of 1000 takes 7750 from the cash.
    const Money profit = roundToDollars(-cancellationCost(fed.ppvHistory[1].attend));
    pushPpvHistory(fed, {.date = ppvDate(game.month, game.year), .trend = Trend::falling, .profit = profit});
    fed.cash += profit;
}

bool startTvEvent(GameState& game, Fed& fed) {
    // Exactly enough is enough: 14 wrestlers with 4 injured leave 10 and the show goes on, while a
    // fifth injury cancels it.
    if (fitWrestlers(fed) < fitNeededForTv) {
        cancelTvEvent(game, fed);
        return false;
    }
    layOutCard(game, EventType::tv);
    return true;
}

bool startPpvEvent(GameState& game, Fed& fed) {
    if (fitWrestlers(fed) < fitNeededForPpv) {
        cancelPpvEvent(game, fed);
        return false;
    }
    layOutCard(game, EventType::ppv);
    return true;
}

} // namespace

std::optional<ScheduledEvent> eventCalendar(Day day, int week) {
    // The three TV days are settled first, whatever the week, so a PPV can only fall on another
    // day.
    if (day == Day::mon) return ScheduledEvent{zuz, EventType::tv};
    if (day == Day::thu) return ScheduledEvent{ruv, EventType::tv};
    if (day == Day::sat) return ScheduledEvent{zaz, EventType::tv};

    // The first week has no PPV; weeks 2, 3 and 4 belong to zaz, ruv and zuz. The week is used as
    // an index, so it must lie between 1 and weeksInMonth.
    constexpr OneBased<FedId, weeksInMonth> ppvHostByWeek{{noFed, zaz, ruv, zuz}};
    if (ppvHostByWeek[week] == noFed) return std::nullopt;
    return ScheduledEvent{ppvHostByWeek[week], EventType::ppv};
}

CardTemplate tvCardTemplate(EventType type) {
    constexpr SegmentType match = SegmentType::match;
    constexpr SegmentType promo = SegmentType::promo;
    if (type == EventType::ppv) return CardTemplate::filledWith(match);
    // A TV card has matches in slots 1, 3, 5, 6 and 8 and promos in 2, 4 and 7.
    return {{match, promo, match, promo, match, match, promo, match}};
}

int fitWrestlers(const Fed& fed) {
    return fed.wrestlers - fed.injuredWrestlers;
}

Money monthlyWageBill(const World& world, FedId fed) {
    Money bill = 0;
    for (const WrestlerId id : blockOf(world, fed)) bill += world.wrestler[id].promiseWage;
    return bill;
}

void clearMatchBookings(World& world, FedId fed) {
    for (const WrestlerId id : blockOf(world, fed)) world.wrestler[id].matchBooked = false;
}

void pushEventHistory(Fed& fed, EventHistoryEntry entry) {
    // The newest entry goes in front, which is why the cancellations find the last show at
    // position 1.
    fed.eventHistory.pushFront(std::move(entry));
}

void pushPpvHistory(Fed& fed, PpvHistoryEntry entry) {
    fed.ppvHistory.pushFront(std::move(entry));
}

bool startTodaysEvent(GameState& game) {
    const std::optional<ScheduledEvent> event = eventCalendar(game.dayText, game.week);
    if (!event) return false;

    // Set even if the show is then cancelled.
    game.activeFed = event->fed;
    recountFed(game, event->fed);
    Fed& fed = game.fed[event->fed];
    return event->type == EventType::tv ? startTvEvent(game, fed) : startPpvEvent(game, fed);
}

} // namespace belltime
