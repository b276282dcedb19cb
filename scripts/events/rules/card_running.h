#pragma once

#include "scripts/shell/state/game_state.h"

#include <string_view>

// A booked card is started; each segment is opened, played by its engine and closed; and the card is finished.
namespace belltime {

enum class Viewing { attend, simulate };

void startCard(GameState& game, Viewing viewing);
bool isCardOver(const GameState& game);

// Gives the scene at which the slot `matchRunning` begins.
std::string_view openSegment(GameState& game);

// Counts the segment's buzz towards the event's, moves on to the next slot, and hands over the segment's news.
NewsQueue closeSegment(GameState& game);

// Rates the event, and enters it in the fed's history for the settlement to complete.
void finishCard(GameState& game);

// Audiences and prices grow with the square of the buzz: only at a buzz of 20 does each point earn the full rate.
double worthOfBuzz(double buzz, double rate);

Trend calcTrend(double latest, double previous);

} // namespace belltime
