/*
 * Lists the fields of each saved record as calls on `field`, with a key, the value and, where
 * needed, the range it must lie in. One body serves both directions: whatever `field` is either
 * writes the value or fills it, so a field added here is saved and loaded alike. Ranges look at
 * one value at a time; whether the values agree with each other is left to `firstContradiction`.
 * The keys are part of the format, so a renamed key no longer matches files already written.
 */
#pragma once

#include "scripts/shell/saves/ranges.h"
#include "scripts/shell/saves/save_table.h"

#include <type_traits>

// The save format. Each record lists its fields once, with the values that a file may give them; `field` is the
// writer or the reader.
namespace belltime {

// A list that an older file holds only the start of, or not at all. `readSaveTable` knows which lengths go together.
template <class List> struct Growing { List& list; };
// Lets `Growing{world.wrestler}` work out its list type, const included when the world is const.
// The struct holds a reference, so the reader fills the world's own list and nothing is copied.
template <class List> Growing(List&) -> Growing<List>;

// That record, const or not.
template <class Actual, class Wanted>
concept Is = std::is_same_v<std::remove_const_t<Actual>, Wanted>;

// For a const record `auto` becomes a const type, which `Is` still accepts; that is how the writer
// can pass records that it must not change.
void describe(auto& field, Is<Injury> auto& injury) {
    field("name", injury.name);
    field("recoveryWeeks", injury.recoveryWeeks, range::balance);
    field("recoveryPerWeek", injury.recoveryPerWeek, Range{0, fullCondition});
}

void describe(auto& field, Is<MatchHistoryEntry> auto& match) {
    field("opponent", match.opponent);
    field("winLoss", match.winLoss);
    field("resultType", match.resultType);
    field("note", match.note);
    // The week may be unset because an unused history entry has no date. That a used one has a
    // month is checked in `firstContradiction`, since it takes two fields to tell.
    field("week", match.week, range::weekOrUnset);
    field("month", match.month);
    field("year", match.year, range::count);
    field("heat", match.heat, range::heat);
    field("event", match.event);
}

void describe(auto& field, Is<Wrestler> auto& wrestler) {
    field("name", wrestler.name);
    // Free agency is a valid value here, unlike for `unhappyPastFed`, which names a real fed or
    // none.
    field("fed", wrestler.fed, range::fedOrFreeAgency);
    field("age", wrestler.age, range::count);
    field("birthMonth", wrestler.birthMonth);
    field("birthWeek", wrestler.birthWeek, range::week);
    field("birthYear", wrestler.birthYear, range::balance);
    field("heightFt", wrestler.heightFt, Range{5, 7});
    field("heightIns", wrestler.heightIns, Range{0, 11});
    // Follows from the two limits above: 5 feet 0 is 60 inches and 7 feet 11 is 95.
    field("heightTotalIns", wrestler.heightTotalIns, Range{60, 95});
    // Wider than the 168 to 550 pounds that `createWrestler` can draw, which leaves room for
    // change during a career.
    field("weight", wrestler.weight, Range{150, 600});
    // The same bounds as the draw in `rollBodyAndAlignment`; `classifyFaceHeel` derives the next
    // field from this one.
    field("faceIndex", wrestler.faceIndex, Range{-10, 10});
    field("faceHeel", wrestler.faceHeel);

    field("monsterRating", wrestler.monsterRating, range::rating);
    field("naturalHeel", wrestler.naturalHeel, range::rating);
    field("goodLooks", wrestler.goodLooks, range::rating);
    field("heroRating", wrestler.heroRating, range::rating);
    field("speed", wrestler.speed, range::rating);
    field("strength", wrestler.strength, range::rating);
    field("stamina", wrestler.stamina, range::rating);
    field("skill", wrestler.skill, range::rating);
    field("workRate", wrestler.workRate, range::rating);
    field("charisma", wrestler.charisma, range::rating);
    field("determination", wrestler.determination, range::rating);
    field("style", wrestler.style, Range{1, 4});

    field("heat", wrestler.heat, range::heat);
    field("averageRating", wrestler.averageRating, Range{0, 20});
    field("ranking", wrestler.ranking, Range{1, totalWrestlers}.orNone());
    field("happyWithFed", wrestler.happyWithFed);
    field("unhappyPastFed", wrestler.unhappyPastFed, range::fed.orNone());
    // The place in his block. The bound is the whole population and not `rosterLimit`, because the
    // free agents form a block too and may be far more than a roster.
    field("fedRanking", wrestler.fedRanking, Range{1, totalWrestlers});
    field("matchBooked", wrestler.matchBooked);
    // The upper bound is taken from the feud list of `Fed`, so it follows if the number of slots
    // changes. None stands for a man without a feud.
    field("currentFeud", wrestler.currentFeud, Range{1, decltype(Fed::feud)::size()}.orNone());
    field("feudCorner", wrestler.feudCorner);
    field("rival", wrestler.rival, range::wrestlerOrNobody);
    field("worldsHeld", wrestler.worldsHeld, range::count);
    field("intersHeld", wrestler.intersHeld, range::count);
    // A flag here, while the field of the same key in a fed holds the champion's id.
    // `firstContradiction` compares the two sides.
    field("currentWorld", wrestler.currentWorld);
    field("currentInter", wrestler.currentInter);

    field("contractExpiring", wrestler.contractExpiring);
    field("contractExpired", wrestler.contractExpired);
    field("fightsBooked", wrestler.fightsBooked);
    field("retiring", wrestler.retiring);
    field("promiseMonths", wrestler.promiseMonths, range::count);
    field("promiseTitle", wrestler.promiseTitle);
    field("promiseWage", wrestler.promiseWage, range::wage);
    // Free agency means that no next contract is signed, as `freeAgentContractState` leaves it.
    field("nextContractFed", wrestler.nextContractFed, range::fedOrFreeAgency);
    field("nextPromiseMonths", wrestler.nextPromiseMonths, range::count);
    field("nextPromiseTitle", wrestler.nextPromiseTitle);
    field("nextPromiseWage", wrestler.nextPromiseWage, range::wage);
    field("contractMonths", wrestler.contractMonths, range::balance);
    field("contractTitle", wrestler.contractTitle);
    field("emotionRecord", wrestler.emotionRecord, range::morale);
    field("emotionFed", wrestler.emotionFed, range::morale);
    field("emotionOverall", wrestler.emotionOverall, range::morale);

    // The lowest energy is 1, so a file with 0 is out of range.
    field("energy", wrestler.energy, Range{1, fullEnergy});
    field("injuryProneness", wrestler.injuryProneness, Range{1, 100});
    field("isInjured", wrestler.isInjured);
    field("totalInjuries", wrestler.totalInjuries, range::count);
    field("weeksLostToInjuries", wrestler.weeksLostToInjuries, range::count);
    field("condition", wrestler.condition, range::condition);
    // No range is given for a list of records; the limits for each entry stand in the `describe`
    // for `Injury`. The same goes for `history` below.
    field("injury", wrestler.injury);

    field("wins", wrestler.wins, range::count);
    field("losses", wrestler.losses, range::count);
    field("draws", wrestler.draws, range::count);
    field("winStreak", wrestler.winStreak, range::count);
    field("lossStreak", wrestler.lossStreak, range::count);
    field("debutYear", wrestler.debutYear, range::count);
    field("debutMonth", wrestler.debutMonth);
    field("history", wrestler.history);
    // Nobody is not allowed: each wrestler bears a number, and `blocksFault` wants it to equal his
    // index.
    field("licenseNo", wrestler.licenseNo, range::wrestler);
    field("happyWithPlayer", wrestler.happyWithPlayer);
}

// The fields that both kinds of event share. It has a name of its own because it takes any type:
// as another `describe` it would make every type count as `Described`.
void describeAnyEvent(auto& field, auto& event) {
    field("date", event.date);
    field("trend", event.trend, range::trend);
    field("profit", event.profit, range::money);
    field("attend", event.attend, range::count);
    field("capacity", event.capacity, range::count);
    field("tickets", event.tickets, range::price);
}

void describe(auto& field, Is<EventHistoryEntry> auto& event) {
    field("rating", event.rating, range::audience);
    // Called between the two fields of its own kind, which sets the order of the fields: the
    // rating, the shared ones, then the income.
    describeAnyEvent(field, event);
    field("tvIncome", event.tvIncome, range::money);
}

void describe(auto& field, Is<PpvHistoryEntry> auto& event) {
    // Takes the place that the rating has for a television event; the shared fields follow in the
    // same order.
    field("buys", event.buys, range::audience);
    describeAnyEvent(field, event);
    field("ppvPrice", event.ppvPrice, range::price);
}

void describe(auto& field, Is<Feud> auto& feud) {
    // Nobody is allowed in both corners, because a slot without a feud is saved as well.
    // `fedFault` demands two names while `active` is set and none while it is not.
    field("red", feud.red, range::wrestlerOrNobody);
    field("blue", feud.blue, range::wrestlerOrNobody);
    field("buzz", feud.buzz, range::heat);
    field("weeks", feud.weeks, range::count);
    field("tvSegments", feud.tvSegments, range::count);
    field("ppvMatches", feud.ppvMatches, range::count);
    field("active", feud.active);
}

void describe(auto& field, Is<Fed> auto& fed) {
    field("name", fed.name);
    field("shortName", fed.shortName);
    // Zero is allowed, so a fed may be saved with an empty roster. `blocksFault` checks that all
    // the blocks together add up to the population.
    field("wrestlers", fed.wrestlers, Range{0, rosterLimit});
    // Only a real fed fits, since the free agents have no record of this kind. `fedFault` also
    // wants the number to match the place in the list.
    field("index", fed.index, range::fed);
    field("cash", fed.cash, range::money);
    field("monthlyWages", fed.monthlyWages, range::money);
    field("monthlyWagesPaid", fed.monthlyWagesPaid, range::money);
    field("wrestlersPaid", fed.wrestlersPaid, range::count);
    field("salaryCap", fed.salaryCap, range::money);

    field("mainEventers", fed.mainEventers, range::count);
    field("midCarders", fed.midCarders, range::count);
    field("lowerCarders", fed.lowerCarders, range::count);
    field("skillShortage", fed.skillShortage);
    // Places kept for men who have signed but not yet joined. The range sets no tie to the roster;
    // `hasRoomForSignings` does that.
    field("pendingWrestlers", fed.pendingWrestlers, range::count);
    field("monthHirings", fed.monthHirings, range::count);
    field("injuredWrestlers", fed.injuredWrestlers, range::balance);
    // Nobody stands for a vacant title.
    field("currentWorld", fed.currentWorld, range::wrestlerOrNobody);
    field("currentInter", fed.currentInter, range::wrestlerOrNobody);
    field("totalEventsHeld", fed.totalEventsHeld, range::count);
    field("totalPPVsHeld", fed.totalPPVsHeld, range::count);

    field("tvEventProfitMonth", fed.tvEventProfitMonth, range::money);
    field("ppvProfitMonth", fed.ppvProfitMonth, range::money);
    field("rosterSizeMonth", fed.rosterSizeMonth, range::count);
    field("wageBillMonth", fed.wageBillMonth, range::money);
    field("totalProfitMonth", fed.totalProfitMonth, range::money);
    field("totalYearProfit", fed.totalYearProfit, range::money);
    field("totalYearProfitPast", fed.totalYearProfitPast, range::money);

    field("topEventRating", fed.topEventRating, range::audience);
    field("topEventDate", fed.topEventDate);
    field("topEventMainEvent", fed.topEventMainEvent);
    field("topPPVBuys", fed.topPPVBuys, range::audience);
    field("topPPVDate", fed.topPPVDate);
    field("topPPVMainEvent", fed.topPPVMainEvent);
    field("eventHistory", fed.eventHistory);
    field("ppvHistory", fed.ppvHistory);
    field("feud", fed.feud);
    // The range alone admits more than one start, but `blocksFault` accepts only the one that
    // belongs to this fed's id.
    field("rankingSlotStart", fed.rankingSlotStart, range::slot);
}

// Takes the row as well, because the record itself does not tell which kind of figure it holds.
// For the same reason it does not count as `Described`, and the caller has to pass the row along.
void describe(auto& field, Is<WorldRecord> auto& record, Record row) {
    field("holder", record.holder);
    field("week", record.week, range::weekOrUnset);
    field("month", record.month);
    field("year", record.year, range::count);
    // The two age records are kept as years, months and weeks, the others as a single figure. The
    // fields of the other kind are not passed on, so they are neither written nor read.
    if (row == Record::oldest || row == Record::youngest) {
        field("recordYears", record.recordYears, range::balance);
        field("recordMonths", record.recordMonths, range::balance);
        field("recordWeeks", record.recordWeeks, range::balance);
    } else {
        field("record", record.record, range::count);
    }
}

void describe(auto& field, Is<Player> auto& player) {
    field("fedName", player.fedName);
    field("fedShortName", player.fedShortName);
}

void describe(auto& field, Is<World> auto& world) {
    field("player", world.player);
    // This list and the three after it are wrapped in `Growing`, so an older file may hold fewer
    // entries; the feds are not and must be complete.
    field("rankingSlot", Growing{world.rankingSlot}, range::wrestlerOrNobody);
    field("fedRankingSlot", Growing{world.fedRankingSlot}, range::wrestlerOrNobody);
    field("wrestler", Growing{world.wrestler});
    field("worldRecord", Growing{world.worldRecord});
    field("fed", world.fed);
    field("year", world.year, range::count);
    field("month", world.month);
    // Unlike the week of a match or a record, today's date cannot be unset.
    field("week", world.week, range::week);
    field("dayText", world.dayText);
    // The range cannot express the steps in between; `firstContradiction` checks that the value is
    // a multiple of 0.5.
    field("commentarySpeed", world.commentarySpeed, Range{0.5, 4});
    field("playerFed", world.playerFed, range::fed);
    field("freeAgentsRankingSlotStart", world.freeAgentsRankingSlotStart, range::slot);
    // Up to the whole population, as the free agents' block has no roster limit.
    field("freeAgentsWrestlers", world.freeAgentsWrestlers, Range{0, totalWrestlers});
}

// Each part has its own limits only, so day 31 passes in a month of 30 days.
void describe(auto& field, Is<SaveTime> auto& time) {
    field("actualYear", time.actualYear, range::count);
    field("actualMonth", time.actualMonth, Range{1, 12});
    field("actualDay", time.actualDay, Range{1, 31});
    field("actualHour", time.actualHour, Range{0, 23});
    field("actualMins", time.actualMins, Range{0, 59});
    field("actualSecs", time.actualSecs, Range{0, 60}); // a leap second
}

template <class Value>
concept Described = requires(int& anyField, Value& value) {
    // An int can take the part of the field because `describe` returns plain void: only the
    // signature is matched here, and the body, which would call the int, is not compiled.
    describe(anyField, value);
};

} // namespace belltime
