/*
 * Numbers the members of the game's sets and pairs many of the sets with texts. Each `wordsOf`
 * overload returns a table that `textOf` searches by member and `memberNamed` by text, so one row
 * serves both directions. A member without a row stops `textOf`, and a text without one gives an
 * empty optional.
 */
#pragma once

#include "scripts/shell/state/ids.h"
#include "scripts/shell/state/words.h"

// The game's closed sets. Where a set gives numbers, tables or save files rely on them.
namespace belltime {

enum class Day { mon = 1, thu = 4, sat = 6, sun = 7 }; // the show days, by their number in the week
// The parameter only picks the overload. `wordTable` passes `Day{}`, which is 0 and no member, and
// this works because the value is never read.
constexpr auto wordsOf(Day) {
    return std::to_array<Word<Day>>({{Day::mon, "Mon"}, {Day::thu, "Thu"}, {Day::sat, "Sat"}, {Day::sun, "Sun"}});
}

enum class Month { jan = 1, feb, mar, apr, may, jun, jul, aug, sep, oct, nov, dec };
constexpr auto wordsOf(Month) {
    using enum Month;
    return std::to_array<Word<Month>>({{jan, "Jan"},
                                       {feb, "Feb"},
                                       {mar, "Mar"},
                                       {apr, "Apr"},
                                       {may, "May"},
                                       {jun, "Jun"},
                                       {jul, "Jul"},
                                       {aug, "Aug"},
                                       {sep, "Sep"},
                                       {oct, "Oct"},
                                       {nov, "Nov"},
                                       {dec, "Dec"}});
}
// Only `jan` is given a number and the rest count on from it, so `dec` gives 12.
constexpr int monthNumber(Month month) {
    return static_cast<int>(month);
}

// These start at 1 because a `MoveSet` is keyed by style, with 4 places, one for each member.
enum class Style { brawler = 1, technician, flyer, allRounder };

// `ByPosition` has 7 places to match, so a new member needs a larger table there.
enum class Position { standing = 1, running, onMat, inCorner, turnbuckleTop, outsideStanding, outsideOnFloor };

// `noTarget` is 6, which fits the six places of a wrestler's `condition` but fails the key check
// of `injury`, which has five.
enum class BodyPart { head = 1, back, frontTorso, arms, legs, noTarget };

enum class Trend { falling = -1, level = 0, rising = 1, unknown = none };

enum class Alignment { face, heel, tweener };
constexpr auto wordsOf(Alignment) {
    using enum Alignment;
    return std::to_array<Word<Alignment>>({{face, "Face"}, {heel, "Heel"}, {tweener, "Tweener"}});
}

enum class Title { none, intercontinental, world }; // in order of rank
constexpr auto wordsOf(Title) {
    return std::to_array<Word<Title>>(
        {{Title::none, "None"}, {Title::intercontinental, "Intercontinental"}, {Title::world, "World"}});
}

enum class Corner { none, red, blue };
constexpr auto wordsOf(Corner) { // as a wrestler's `feudCorner` is saved, capital and all
    // `memberNamed("null")` gives a filled optional that holds `none`, while "Red" with a capital
    // matches nothing.
    return std::to_array<Word<Corner>>({{Corner::none, "null"}, {Corner::red, "red"}, {Corner::blue, "Blue"}});
}

enum class Finish { none, pinfall, submission, dq, countout, doubleCountout, timeLimit };
constexpr auto wordsOf(Finish) {
    return std::to_array<Word<Finish>>({{Finish::none, "-"},
                                        {Finish::pinfall, "Pinfall"},
                                        {Finish::submission, "Submission"},
                                        {Finish::dq, "DQ"},
                                        {Finish::countout, "Countout"},
                                        {Finish::doubleCountout, "Double Countout"},
                                        {Finish::timeLimit, "Time Limit"}});
}

enum class WinLoss { none, win, loss, draw };
constexpr auto wordsOf(WinLoss) {
    return std::to_array<Word<WinLoss>>(
        {{WinLoss::none, "-"}, {WinLoss::win, "Win"}, {WinLoss::loss, "Loss"}, {WinLoss::draw, "Draw"}});
}

enum class Tier { none, main, mid, lower }; // of a roster
constexpr auto wordsOf(Tier) {
    return std::to_array<Word<Tier>>(
        {{Tier::none, "none"}, {Tier::main, "main"}, {Tier::mid, "mid"}, {Tier::lower, "lower"}});
}

// No member stands for an empty value, so `EventType{}` is `tv`.
enum class EventType { tv, ppv };
constexpr auto wordsOf(EventType) {
    return std::to_array<Word<EventType>>({{EventType::tv, "TV"}, {EventType::ppv, "PPV"}});
}

} // namespace belltime
