#pragma once

#include "scripts/shell/state/game_state.h"

#include <optional>

namespace belltime {

struct PpvSales {
    double buys = 0; // millions
    double price = 0;
};

// What an event took and what it cost.
struct EventStatement {
    int attendance = 0;
    int capacity = 0;
    double ticketPrice = 0;
    Money gateReceipts = 0;
    std::optional<PpvSales> ppv;
    Money broadcastIncome = 0; // from the network, or from the PPV's buyers
    Money merchSales = 0;

    Money staffFees = 0;
    Money venueRent = 0;
    int venuePercentOfGate = 0;
    Money venueGateCut = 0;
    Money productionCosts = 0;

    Money totalIncome() const { return gateReceipts + broadcastIncome + merchSales; }
    Money totalCosts() const { return staffFees + venueRent + venueGateCut + productionCosts; }
    Money profitLoss() const { return totalIncome() - totalCosts(); }
};

// Once for each finished card: banks the profit and completes the event's entry in the fed's history.
EventStatement settleEventFinances(GameState& game);

} // namespace belltime
