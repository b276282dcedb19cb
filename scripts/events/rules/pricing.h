#pragma once

#include "scripts/shell/rules/picker_search.h"
#include "scripts/shell/state/game_state.h"

// Where an event is held, and what it costs to see.
namespace belltime {

void hireVenue(GameState& game, const Venue& venue);

// By the fed's last PPV buys, or its last TV rating.
void pickComputerVenueAndPrices(GameState& game);

// One of the prices that the player sets.
struct PriceRange {
    double opening = 0;
    double highest = 0;

    double changed(double price, double change) const;
};

inline constexpr PriceRange ticketPrices{.opening = 20, .highest = 250};
inline constexpr PriceRange ppvPrices{.opening = 35, .highest = 100};

inline constexpr int openingVenue = 5;
int stepVenue(const StaticTables& tables, int row, Direction direction);

// What the venue would yield with every seat sold: a ceiling, not a forecast.
struct FullHouse {
    double gate = 0;
    double venueCut = 0;
    double net = 0;
};

FullHouse fullHouse(const GameState& game);

} // namespace belltime
