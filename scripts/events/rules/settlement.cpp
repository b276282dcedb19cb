#include "scripts/events/rules/settlement.h"

#include "scripts/events/rules/card_running.h"
#include "scripts/shell/rules/numbers.h"

#include <algorithm>

// Products and quotients stand in the order that they do because the order decides the last dollar.
namespace belltime {
namespace {

constexpr Money staffFeePerSeat = 18;
constexpr Money tvProductionPerSeat = 20;
constexpr Money ppvProductionPerSeat = 500;

// Above what the fans think fair, sales fall in proportion. A bargain sells up to a tenth more.
double priceFactor(double price, double fairPrice) {
    if (price > fairPrice) return fairPrice / price;
    if (price < fairPrice) return 1 + 0.1 / (fairPrice / (fairPrice - price));
    return 1;
}

// Of up to four shows before tonight's, back to the first that has no rating. A fed's first show goes by its own.
double pastAverageTvRating(const Fed& fed) {
    const auto& history = fed.eventHistory;
    int oldest = 1;
    while (oldest < history.size() && history[oldest + 1].rating != 0) ++oldest;
    if (oldest == 1) return history[1].rating;

    double sum = 0;
    for (int entry = oldest; entry > 1; --entry) sum += history[entry].rating;
    return sum / (oldest - 1);
}

// What follows from the venue and its crowd, on either kind of night.
EventStatement countTheHouse(const GameState& game, int demand, double fairTicketPrice) {
    EventStatement statement;
    statement.capacity = game.eventMaximumCapacity;
    statement.ticketPrice = game.eventTicketPrice;
    statement.attendance =
        std::min(statement.capacity, rounded(demand * priceFactor(statement.ticketPrice, fairTicketPrice)));
    statement.gateReceipts = roundToDollars(statement.ticketPrice * statement.attendance);
    statement.merchSales = roundToDollars(statement.attendance * (game.eventHeat * 0.72));

    statement.staffFees = statement.capacity * staffFeePerSeat;
    statement.venueRent = game.eventVenueRent;
    statement.venuePercentOfGate = game.eventVenuePercentOfGate;
    statement.venueGateCut =
        roundToDollars(static_cast<double>(statement.gateReceipts) * statement.venuePercentOfGate / 100);
    return statement;
}

void recordTheHouse(auto& entry, const EventStatement& statement) {
    entry.profit = statement.profitLoss();
    entry.attend = statement.attendance;
    entry.capacity = statement.capacity;
    entry.tickets = statement.ticketPrice;
}

void recordPpvSales(const GameState& game, Fed& fed, const PpvSales& sales) {
    PpvHistoryEntry& entry = fed.ppvHistory[1];
    entry.ppvPrice = sales.price;
    entry.buys = sales.buys;
    entry.trend = calcTrend(sales.buys, fed.ppvHistory[2].buys);

    if (sales.buys > fed.topPPVBuys) {
        fed.topPPVBuys = sales.buys;
        fed.topPPVDate = entry.date;
        fed.topPPVMainEvent = game.bookedMatch[mainEventSlot].textMatchLineUp;
    }
}

// A PPV sells on the night's own buzz.
EventStatement settlePpv(const GameState& game, Fed& fed) {
    const double buzz = game.eventHeat;
    const double price = game.eventTVPPVPrice;
    const double buysAtPrice = game.ppvBuyRate * priceFactor(price, worthOfBuzz(buzz, 3));
    const PpvSales sales{roundHalfUp(buysAtPrice * 1000) / 1000, price};

    EventStatement statement = countTheHouse(game, rounded(buzz * (4000 * (buzz * buzz / 400))), worthOfBuzz(buzz, 10));
    statement.ppv = sales;
    statement.broadcastIncome = roundToDollars(price * (sales.buys * 1'000'000));
    statement.productionCosts = statement.capacity * ppvProductionPerSeat;

    recordTheHouse(fed.ppvHistory[1], statement);
    recordPpvSales(game, fed, sales);
    return statement;
}

// A TV event sells on the shows before it.
EventStatement settleTvEvent(const GameState& game, Fed& fed) {
    const double rating = pastAverageTvRating(fed);
    EventStatement statement = countTheHouse(game, rounded(rating * 3014.5), rating * 14.49275);
    statement.broadcastIncome = roundToDollars(rating * 72463.77);
    statement.productionCosts = statement.capacity * tvProductionPerSeat;

    recordTheHouse(fed.eventHistory[1], statement);
    fed.eventHistory[1].tvIncome = static_cast<double>(statement.broadcastIncome);
    return statement;
}

} // namespace

EventStatement settleEventFinances(GameState& game) {
    Fed& fed = game.fed[game.activeFed];
    const EventStatement statement = game.eventType == EventType::ppv ? settlePpv(game, fed) : settleTvEvent(game, fed);
    fed.cash += statement.profitLoss();
    return statement;
}

} // namespace belltime
