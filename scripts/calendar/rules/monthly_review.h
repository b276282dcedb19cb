#pragma once

#include "scripts/shell/state/game_state.h"

namespace belltime {

// A fed's month is its four latest TV events, its latest PPV and the wages that it last paid.
Money monthsTvProfit(const Fed& fed);
Money monthsPpvProfit(const Fed& fed);
Money monthsResult(const Fed& fed);

// With the wages just paid, decides how much the fed may spend on new contracts, and on what kind of wrestler.
void reviewFedRoster(const World& world, Fed& fed, NewsQueue& news);

} // namespace belltime
