#pragma once

#include "scripts/match/rules/match.h"
#include "scripts/shell/rules/blocks.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace belltime {

// Puts the first men of the active fed into the running slot, with no titles, no run-in and a 10 for everything.
// They are Red and Blue, and in a tag match their partners Rust and Navy.
inline void bookEvenMatch(GameState& game, int participants) {
    const auto names = participants == 2 ? std::vector{"Red", "Blue"} : std::vector{"Red", "Rust", "Blue", "Navy"};
    BookedSegment& segment = game.segmentRunning();
    segment.participants = participants;
    for (const WrestlerId id : blockOf(game, game.activeFed)) {
        Wrestler& each = game.wrestler[id];
        each.currentWorld = each.currentInter = false;
        each.faceIndex = 0;
    }
    for (int entry = 1; entry <= participants; ++entry) {
        const WrestlerId id = wrestlerAt(game, game.activeFed, Place{entry});
        segment.matchWrestler[entry] = {id, Tactics::babyface};
        Wrestler& man = game.wrestler[id];
        man.name = names[entry - 1];
        man.heat = man.strength = man.speed = man.skill = man.workRate = man.stamina = man.determination = 10;
        man.monsterRating = man.naturalHeel = man.heroRating = 10;
        man.heightTotalIns = 72;
        man.weight = 200;
    }
}

// A spectator who never holds the match up, and takes down what he hears.
class Reporter final : public Spectator {
public:
    void queueCommentary(Corner /*side*/, std::vector<std::string> lines) override {
        heard_.insert(heard_.end(), lines.begin(), lines.end());
    }
    void startPinCountWait() override {}
    void startHoldWait() override { ++holdWaits; }
    bool isWaiting() const override { return false; }
    void showSide(const Side& /*side*/) override {}
    void showClock() override {}
    void showCount(int shown) override { count = shown; }
    void hideCount() override { count = 0; }

    // Since he was last asked.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    int count = 0;
    int holdWaits = 0;

private:
    std::vector<std::string> heard_;
};

// An even match just after the bell, watched, with Red about to try a move that a test may shape as it likes.
struct TestMatch : NewWorld {
    explicit TestMatch(int participants = 2) : match(setUp(participants)) {
        match.spectator = &reporter;
        match.currentMove = &move;
        match.fightState = FightState::fightDecideMove;
    }
    TestMatch(const TestMatch&) = delete;
    TestMatch& operator=(const TestMatch&) = delete;
    ~TestMatch() { EXPECT_EQ(random.scriptedDrawsLeft(), 0U); }

    MatchState match;
    BookedSegment& segment = match.segment;
    Wrestler& red = match.legalMan(Corner::red);
    Wrestler& blue = match.legalMan(Corner::blue);
    Reporter reporter;
    MoveData move{.name = "a slam",
                  .damage = 25,
                  .execTime = 5,
                  .target = BodyPart::back,
                  .defendFinish = Position::onMat,
                  .text = {{7, none, none}}};

private:
    MatchState setUp(int participants) {
        bookEvenMatch(game, participants);
        return initMatch(game, random);
    }
};

} // namespace belltime
