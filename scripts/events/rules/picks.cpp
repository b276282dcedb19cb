/*
 * Keeps each pick as a place in the active fed's block and turns it into a wrestler only when
 * asked. Settling and stepping both search through the filter from openTo, which joins the
 * caller's test to the rule that no two picks share a place.
 */
#include "scripts/events/rules/picks.h"

#include "scripts/shell/rules/blocks.h"

#include <algorithm>

namespace belltime {

// Entries past `count` also hold `first`, but the loops here stop at `count_`.
Picks::Picks(const GameState& game, int count, Place first)
    : game_(game), count_(count), places_(decltype(places_)::filledWith(first)) {
    for (int pick = 1; pick <= count; ++pick) places_[pick] = Place{first.value() + pick - 1};
}

// A place beyond the roster reads as its last man: with 3 wrestlers, place 4 gives the one at 3.
WrestlerId Picks::idOf(int pick) const {
    const int last = game_.fed[game_.activeFed].wrestlers;
    return wrestlerAt(game_, game_.activeFed, Place{std::min(places_[pick].value(), last)});
}

std::vector<WrestlerId> Picks::ids() const {
    std::vector<WrestlerId> all;
    for (int pick = 1; pick <= count_; ++pick) all.push_back(idOf(pick));
    return all;
}

bool Picks::settle(int pick, Place from, const Suits& suits) {
    const std::optional<Place> found = settlePicker(game_, game_.activeFed, from, openTo(pick, suits));
    places_[pick] = found.value_or(places_[pick]);
    return found.has_value();
}

void Picks::step(int pick, Direction direction, const Suits& suits) {
    const Place from = places_[pick];
    places_[pick] = stepPicker(game_, game_.activeFed, from, direction, openTo(pick, suits)).value_or(from);
}

// The pick's own place does not count as taken, so it may settle where it stands. The filter holds
// `this`, so it must not outlive these picks.
MayPick Picks::openTo(int pick, const Suits& suits) const {
    return [this, pick, suits](Place place, const Wrestler& wrestler) {
        for (int other = 1; other <= count_; ++other) {
            if (other != pick && places_[other] == place) return false;
        }
        return suits(wrestler);
    };
}

} // namespace belltime
