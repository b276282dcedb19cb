#pragma once

#include "scripts/shell/state/game_state.h"

#include <span>
#include <string>

// What goes into a slot of the card, whether the player books it or the computer.
namespace belltime {

bool isMatchSlot(const GameState& game, int slot);

// The match slots from this one down to the opener, which is the order of booking.
int matchesLeft(const GameState& game, int slot);

// The fit wrestlers that the matches booked so far leave over.
int wrestlersAvailable(const GameState& game);

// 4 if a tag match in this slot would leave two wrestlers for every match still to be booked, else 2.
int calcMaxMatchSize(const GameState& game, int slot);

Tactics bookingTactics(const Wrestler& wrestler);
int defaultTimeLimit(int slot, EventType type);

// Of a slot that has its wrestlers and its titles.
std::string matchHeader(const GameState& game, int slot);

// The red corner comes first. The titles at stake, time limit and stipulations are those that the slot holds already.
void fillMatchSlot(GameState& game, int slot, SegmentKind kind, std::span<const WrestlerId> wrestlers);

// A speaker stays free to wrestle, and to speak again.
void fillPromoSlot(GameState& game, int slot, PromoKind kind, MatchWrestler speaker, MatchWrestler rival = {});

} // namespace belltime
