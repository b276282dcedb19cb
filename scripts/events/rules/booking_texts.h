#pragma once

#include "scripts/shell/state/game_state.h"

#include <string>

// What the player is told while he books his card.
namespace belltime {

// About the slot `matchBooking`.
std::string slotPrompt(const GameState& game);
std::string slotHeading(const GameState& game);
std::string countsLine(const GameState& game);
std::string sizeLine(const GameState& game);

std::string runningOrderLine(const GameState& game, int slot);
std::string alignmentSentence(const World& world, const Wrestler& wrestler);

// How the last event of tonight's kind sold.
std::string lastEventLine(const GameState& game);
std::string pastPpvLine(const PpvHistoryEntry& ppv);

} // namespace belltime
