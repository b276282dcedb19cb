#pragma once

#include "scripts/match/rules/aftermath.h"
#include "tests/match/booked_sides.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace belltime {

// A match at its final bell, with a babyface and a heel in the ring. In a tag match they are the second members.
struct FinalBell : NewWorld {
    explicit FinalBell(int participants = 2)
        : segment(bookFirstWrestlers(game, participants)), red(at(participants / 2)), blue(at(participants)) {
        red.name = "Red";
        red.faceIndex = 5;
        red.charisma = 12;
        red.heat = 10;
        red.skill = 14;
        red.workRate = 13;
        blue.name = "Blue";
        blue.faceIndex = -6;
        blue.charisma = 8;
        blue.heat = 8;
        blue.skill = 12;
        blue.workRate = 9;
        for (Wrestler& wrestler : game.wrestler) wrestler.ranking = none;
    }

    // Both men are at their best. Any further draws are for injuries.
    void settle(Corner winner = Corner::red, Finish finish = Finish::pinfall, std::vector<int> draws = {}) {
        game.matchWinner = winner;
        game.winType = finish;
        draws.insert(draws.begin(), {red.skill, blue.skill, red.workRate, blue.workRate});
        random.script(draws);
        const Wrestler& first = winner == Corner::blue ? blue : red;
        const Wrestler& second = winner == Corner::blue ? red : blue;
        settleMatch(game, random, {first.licenseNo, second.licenseNo, redCrowdHeat, blueCrowdHeat});
        EXPECT_EQ(random.scriptedDrawsLeft(), 0U);
    }

    BookedSegment& segment;
    Wrestler& red;
    Wrestler& blue;
    double redCrowdHeat = 10;
    double blueCrowdHeat = 9;
};

} // namespace belltime
