/*
 * Settles the money of the event just held and, when it was the player's own, sets it out as a
 * statement of income, costs and result. The settlement comes first for any fed, and the statement
 * is then passed by reference to the table builders, which only read it. Each route out goes
 * through `endTheDay`, which ranks the active fed before the daily update.
 */
#include "scripts/events/rules/settlement.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/money_colour.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

void addIncome(Table& table, const EventStatement& statement) {
    table.addRow({"Attendance (Max Capacity):", concat(statement.attendance, " (", statement.capacity, ")")});
    table.addRow({"Ticket Price:", dollars(statement.ticketPrice)});
    table.addRow({"Gate Receipts:", dollars(statement.gateReceipts)});
    // `ppv` is filled in for pay-per-view events alone, and its presence picks the wording. Both
    // wordings end in the same `broadcastIncome`, so the total needs no such distinction.
    if (const auto& ppv = statement.ppv) {
        table.addRow(
            {"PPV Income:", concat(ppv->buys, "m @ ", dollars(ppv->price), ": ", dollars(statement.broadcastIncome))});
    } else {
        table.addRow({"TV Income:", dollars(statement.broadcastIncome)});
    }
    table.addRow({"Merchandise Sales:", dollars(statement.merchSales)});
    table.addRow({"Total Event Income:", dollars(statement.totalIncome())});
}

void addCosts(Table& table, const EventStatement& statement) {
    table.addRow({"Staff Fees (Non-Wrestlers):", dollars(statement.staffFees)});
    table.addRow({"Venue Rent:", dollars(statement.venueRent)});
    table.addRow({concat("Venue Gate Cut (", statement.venuePercentOfGate, "%)"), dollars(statement.venueGateCut)});
    table.addRow({"Production/Advertising:", dollars(statement.productionCosts)});
    table.addRow({"Total Event Costs:", dollars(statement.totalCosts())});
}

// Needs `activeFed` to be still the fed that held the event, because that is the one whose
// rankings are calculated.
void endTheDay(Page& page) {
    calcFedRankings(page.game, page.game.activeFed);
    page.goTo("daily_update");
}

void showStatement(Page& page, const EventStatement& statement) {
    constexpr double groupGap = 24;
    page.background("wrestling_event_finances_bkgnd.jpg");
    Table table(page, {.top = 22, .rowHeight = 47},
                {{"", 420, Align::right, textColourWhite}, {"", 420, Align::right}});
    addIncome(table, statement);
    table.addGap(groupGap);
    addCosts(table, statement);
    table.addGap(groupGap);
    // Amount and colour are taken from the same `profitLoss()`, so they cannot disagree.
    table.addRow({"Event Profit/Loss:", {dollars(statement.profitLoss()), moneyColour(statement.profitLoss())}});

    Button(page, rowButton, {centreX, buttonBarY + 6}, {"Continue", [&page] { endTheDay(page); }});
    if (page.game.debugAutoPlay) page.scene.after(Millis{1000}, [&page] { endTheDay(page); });
}

} // namespace

void scenes::event_finances(Page& page) {
    page.onceShown([&page] {
        const EventStatement statement = settleEventFinances(page.game);
        // The test stands after the settlement because a computer fed's event has to be settled
        // too, though nobody is shown its figures.
        if (page.game.activeFed != page.game.playerFed) return endTheDay(page);
        showStatement(page, statement);
    });
}

} // namespace belltime
