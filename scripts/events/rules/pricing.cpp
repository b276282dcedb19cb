/*
 * Sets the venue and prices of an event. For the computer, the fed's latest buys or rating are
 * looked up in step tables and the results written into the game; for the player, there are
 * helpers that step through venues and keep prices in range. fullHouse then reads the venue terms
 * and ticket price from the game, so both must be set before it is called.
 */
#include "scripts/events/rules/pricing.h"

#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/tables.h"

#include <algorithm>

namespace belltime {
namespace {

// What a fed hopes for when it has no last figure to go by.
constexpr double hopedForBuys = 0.3;
// Leads to a Large Hall at 25 a ticket.
constexpr double hopedForRating = 1.75;

// In this and the tables below, the first row that the figure exceeds is taken, so thresholds must
// run from high to low. Buys of 0.45 pass 0.2 here for a Small Arena, and 0.4 in the next two for
// a ticket of 60 and a PPV price of 25.
constexpr Step<std::string_view> ppvVenueByBuys[] = {
    {1.98, "Massive Stadium"}, {1.6, "Medium Stadium"}, {1.1, "Small Stadium"},
    {0.8, "Large Arena"},      {0.5, "Medium Arena"},   {0.2, "Small Arena"},
    {0.05, "Large Hall"},      {0.02, "Medium Hall"},   {0.004, "Small Hall"},
};
constexpr Step<double> ppvTicketByBuys[] = {
    {2.4, 200}, {1.67, 150}, {1.28, 130}, {1.16, 120}, {1.05, 110}, {0.86, 100}, {0.7, 90},
    {0.55, 75}, {0.4, 60},   {0.3, 50},   {0.25, 45},  {0.2, 40},   {0.17, 35},  {0.15, 30},
    {0.1, 25},  {0.07, 20},  {0.04, 15},  {0.02, 10},  {0.01, 7.5},
};
constexpr Step<double> ppvPriceByBuys[] = {
    {2.4, 60}, {2.14, 55}, {1.5, 50}, {1.3, 45}, {1.16, 40}, {0.9, 35},
    {0.6, 30}, {0.4, 25},  {0.3, 20}, {0.2, 15}, {0.16, 10}, {0.05, 5},
};
constexpr Step<std::string_view> tvVenueByRating[] = {
    {4.7, "Medium Arena"}, {2.5, "Small Arena"}, {0.75, "Large Hall"}, {0.25, "Medium Hall"}, {0.1, "Small Hall"},
};
constexpr Step<double> tvTicketByRating[] = {
    {6.6, 100}, {6.55, 95}, {5.9, 85}, {5.2, 75}, {4.5, 65},  {3.75, 55}, {3, 45},     {2.5, 35},
    {2, 30},    {1.7, 25},  {1.4, 20}, {1, 15},   {0.73, 10}, {0.35, 5},  {0.17, 2.5},
};

// Buys of 0 mean that there is no last figure, not that nobody bought. All three lookups use the
// same figure.
void pricePpv(GameState& game, double buys) {
    const double lastPPVBuys = buys == 0 ? hopedForBuys : buys;
    hireVenue(game, lookupVenue(game, firstAbove(ppvVenueByBuys, lastPPVBuys, "School Gym")));
    game.eventTicketPrice = firstAbove(ppvTicketByBuys, lastPPVBuys, 5);
    game.eventTVPPVPrice = firstAbove(ppvPriceByBuys, lastPPVBuys, 2.5);
}

// Leaves `eventTVPPVPrice` as it was, since a TV event has no such price to set.
void priceTvEvent(GameState& game, double rating) {
    const double lastEventRating = rating == 0 ? hopedForRating : rating;
    hireVenue(game, lookupVenue(game, firstAbove(tvVenueByRating, lastEventRating, "School Gym")));
    game.eventTicketPrice = firstAbove(tvTicketByRating, lastEventRating, 1);
}

} // namespace

void hireVenue(GameState& game, const Venue& venue) {
    game.eventVeuneType = venue.name;
    game.eventMaximumCapacity = venue.capacity;
    game.eventVenueRent = venue.rent;
    game.eventVenuePercentOfGate = venue.percentOfGate;
}

void pickComputerVenueAndPrices(GameState& game) {
    const Fed& fed = game.fed[game.activeFed];
    if (game.eventType == EventType::ppv) {
        pricePpv(game, fed.ppvHistory[1].buys);
    } else {
        priceTvEvent(game, fed.eventHistory[1].rating);
    }
}

// Stops at either end: with a highest price of 250, adding 10 to 245 gives 250, and taking 10 from
// 5 gives 0.
double PriceRange::changed(double price, double change) const {
    return std::clamp(price + change, 0.0, highest);
}

int stepVenue(const StaticTables& tables, int row, Direction direction) {
    const int venues = tables.venue.size();
    // Rows count from 1, hence the -1 and +1. Adding `venues` keeps the remainder from going
    // negative: with 10 venues, stepping back from row 1 gives (0 - 1 + 10) % 10 + 1 = 10.
    return (row - 1 + static_cast<int>(direction) + venues) % venues + 1;
}

// For 1000 seats at 20, a 10 percent cut and a rent of 5000, the gate is 20000, the cut 2000 and
// the net 13000. The net is negative when rent and cut exceed the gate.
FullHouse fullHouse(const GameState& game) {
    const double gate = game.eventMaximumCapacity * game.eventTicketPrice;
    const double venueCut = gate * game.eventVenuePercentOfGate / 100;
    return {gate, venueCut, gate - static_cast<double>(game.eventVenueRent) - venueCut};
}

} // namespace belltime
