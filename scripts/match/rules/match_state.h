#pragma once

#include "scripts/match/rules/spectator.h"
#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

namespace belltime {

// In the order in which a pass takes them.
enum class FightState {
    fightIntro,
    redIntro,
    blueIntro,
    decideStartingWrestlers,
    bellRing,
    fightDecideAttacker,
    fightDecideMove,
    fightMoveMade,
    fightSubmissionMade,
    checkDefenderPinfall,
    defenderPinfallTimer,
    defenderSubmissionTimer,
    checkRedTag,
    checkBlueTag,
    checkCountOut,
    checkReversal,

    fightOver,
    matchOver,
    postFight,
};

enum class OutsideAttackerState { notCome, waiting, gone };

// What is left of a wrestler's ratings at his present energy.
struct EffectiveStats {
    int strength = 0;
    int speed = 0;
    int skill = 0;
    int workRate = 0;
};

// One corner of the match. A man who is tagged in takes over its place in the ring.
struct Side {
    Corner corner = Corner::none;
    WrestlerId index = nobody;   // the legal man
    WrestlerId partner = nobody; // on the apron
    double crowdHeat = 0;
    Position position = Position::standing;
    bool outside = false; // as far as the referee has noticed
    EffectiveStats stats;
};

constexpr Corner opposite(Corner corner) {
    return corner == Corner::red ? Corner::blue : Corner::red;
}

// The match that is running. Its clock and its result are kept in the game's state, where later screens read them.
struct MatchState {
    GameState& game;
    Random& random;
    BookedSegment& segment;
    Spectator* spectator = nullptr; // none at a simulated match

    FightState fightState = FightState::fightIntro;
    Side red{Corner::red};
    Side blue{Corner::blue};
    Corner attackerSide = Corner::red; // the side with the initiative

    const MoveData* currentMove = nullptr;
    int heightDifference = 0; // the defender's less the attacker's
    int weightDifference = 0;

    int holdTicks = 0;
    int pinCount = 0;
    int countOutCount = 0;
    int refereeAttentiveness = 1; // up to 20

    OutsideAttackerState outsideAttackerState = OutsideAttackerState::gone;

    bool fightOn() const { return fightState < FightState::fightOver; }
    bool isWatched() const { return spectator != nullptr; }
    bool isTagMatch() const { return red.partner != nobody; }
    bool countOutRunning() const { return red.outside || blue.outside; }

    Side& side(Corner corner) { return corner == Corner::red ? red : blue; }
    Side& attacking() { return side(attackerSide); }
    Side& defending() { return side(opposite(attackerSide)); }

    Wrestler& legalMan(Corner corner) const { return game.wrestler[(corner == Corner::red ? red : blue).index]; }
    Wrestler& attacker() const { return legalMan(attackerSide); }
    Wrestler& defender() const { return legalMan(opposite(attackerSide)); }
};

} // namespace belltime
