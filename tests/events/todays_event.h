#pragma once

#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/titles.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

#include <vector>

namespace belltime {

// Turns the calendar to a day on which ZUZ holds that kind of event.
inline void turnToZuz(Calendar& today, EventType type) {
    today.dayText = type == EventType::ppv ? Day::sun : Day::mon;
    today.week = type == EventType::ppv ? 4 : 1;
}

// A new world in which ZUZ's card has just been laid out. Its champions stand at the foot of its block of thirty.
class TodaysEvent : public NewWorld {
public:
    explicit TodaysEvent(EventType type, int fit = 30, std::uint64_t seed = 1) : NewWorld(seed) {
        turnToZuz(game, type);
        leaveFit(game, zuz, fit);
        crown(Title::world, 29);
        crown(Title::intercontinental, 30);
        EXPECT_TRUE(startTodaysEvent(game));
    }

    Fed& fed() { return game.fed[zuz]; }
    void crown(Title title, int place) { awardTitle(game, zuz, title, idAt(place)); }

    void vacate(Title title) {
        holdsTitle(game.wrestler[championOf(fed(), title)], title) = false;
        championOf(fed(), title) = nobody;
    }

    std::vector<int> placesIn(int slot) const {
        std::vector<int> places;
        for (const MatchWrestler& entrant : game.bookedMatch[slot].entrants()) {
            places.push_back(game.wrestler[entrant.license].fedRanking.value());
        }
        return places;
    }
};

} // namespace belltime
