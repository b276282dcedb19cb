/*
 * Checks how a finished card becomes a buzz figure, an audience and a financial statement. No
 * match is fought: runCard sets matchHeat by hand and closes the segments one after another, and
 * hold puts a venue and prices before that and the settlement after it. The settlement reads what
 * finishing the card has stored, so this order matters. Several tests hold event after event in
 * the same world, and there the history left by one event affects the next.
 */
#include "scripts/events/rules/settlement.h"

#include "scripts/events/rules/card_running.h"
#include "scripts/events/rules/pricing.h"
#include "scripts/shell/rules/tables.h"
#include "tests/events/todays_event.h"

namespace belltime {
namespace {

using enum EventType;
using testing::ElementsAre;

// The opening heat is set after startCard, and the rise is added after each closed segment. An
// opening of 5 with a rise of 1 therefore closes the eight slots at 5, 6 and so on up to 12.
void runCard(GameState& game, double openingBuzz, double risePerSlot = 0) {
    startCard(game, Viewing::simulate);
    for (game.matchHeat = openingBuzz; !isCardOver(game); game.matchHeat += risePerSlot) closeSegment(game);
    finishCard(game);
}

EventStatement hold(GameState& game, double buzz, std::string_view venue, double ticket, double ppvPrice = 0) {
    hireVenue(game, lookupVenue(game, venue));
    game.eventTicketPrice = ticket;
    game.eventTVPPVPrice = ppvPrice;
    runCard(game, buzz);
    return settleEventFinances(game);
}

std::vector<Money> figuresOf(const EventStatement& s) {
    return {s.attendance,   s.gateReceipts, s.broadcastIncome, s.merchSales,
            s.venueGateCut, s.totalCosts(), s.profitLoss()};
}

// Slots do not count equally: heats from 5 to 12 have a plain mean of 8.5, but TV comes out at
// 9.41 and a PPV at 9.59, so the later slots weigh more. A steady heat comes out unchanged.
TEST(CardRunning, WeighsTheSlotsAndRatesTheEvent) {
    const struct {
        EventType type;
        double opening, rise, buzz, audience;
    } cases[] = {{tv, 5, 1, 9.41, 1.53},  {tv, 20, 0, 20, 6.9},  {tv, 12, 0, 12, 2.48},  {tv, 1, 0, 1, 0.02},
                 {ppv, 5, 1, 9.59, 0.44}, {ppv, 20, 0, 20, 1.9}, {ppv, 12, 0, 12, 0.68}, {ppv, 1, 0, 1, 0}};
    // One world serves all eight rows, so the totals at the end can show four events of each type.
    TodaysEvent event(tv);
    for (const auto& expected : cases) {
        event.game.eventType = expected.type;
        event.at(1).matchBooked = true;
        runCard(event.game, expected.opening, expected.rise);
        EXPECT_EQ(event.game.eventHeat, expected.buzz);
        EXPECT_EQ(expected.type == tv ? event.game.eventTVRating : event.game.ppvBuyRate, expected.audience);
        EXPECT_FALSE(event.at(1).matchBooked);
    }
    EXPECT_EQ(event.fed().totalEventsHeld, 4);
    EXPECT_EQ(event.fed().totalPPVsHeld, 4);
}

// The first event rises against an empty history. The third equals the second's buzz of 12, so its
// trend is level and the record stays with the second.
TEST(Settlement, KeepsTrendsAndLetsOnlyABetterEventTakeTheRecord) {
    for (const EventType type : {tv, ppv}) {
        TodaysEvent event(type);
        const Fed& fed = event.fed();
        std::vector<Trend> trends;
        for (const double buzz : {10, 12, 12, 8}) {
            // The year doubles as the main event's text, which tells the events apart. The game
            // starts in 2021, so the second event carries 2023.
            event.game.bookedMatch[8].textMatchLineUp = std::to_string(++event.game.year);
            hold(event.game, buzz, "Large Hall", 20, 10);
            trends.push_back(type == tv ? fed.eventHistory[1].trend : fed.ppvHistory[1].trend);
        }
        EXPECT_THAT(trends, ElementsAre(Trend::rising, Trend::rising, Trend::level, Trend::falling));
        EXPECT_EQ(type == tv ? fed.topEventMainEvent : fed.topPPVMainEvent, "2023");
        EXPECT_EQ(type == tv ? fed.topEventDate : fed.topPPVDate, type == tv ? "Wk 1 Jan 2023" : "Jan 2023");
    }
}

// Traced for the first event: 10,000 seats at 20 make 200,000, and 0.206 million buys at 35 make
// 7,210,000. With 72,000 of merchandise that is 7,482,000, less costs of 5,275,000, which already
// include the venue's cut.
TEST(Settlement, SellsAPpvOnItsBuzz) {
    TodaysEvent event(ppv);
    const Money cash = event.fed().cash;
    EXPECT_THAT(figuresOf(hold(event.game, 10, "Small Arena", 20, 35)),
                ElementsAre(10'000, 200'000, 7'210'000, 72'000, 20'000, 5'275'000, 2'207'000));
    EXPECT_EQ(event.fed().cash, cash + 2'207'000);
    EXPECT_EQ(event.fed().ppvHistory[1],
              (PpvHistoryEntry{0.206, "Jan 2021", Trend::rising, 2'207'000, 10'000, 10'000, 20, 35}));
    EXPECT_EQ(event.fed().ppvHistory[2], PpvHistoryEntry());

    // Price moves attendance around the 10,000 that a fair price draws: free seats add a tenth,
    // and double the price halves it.
    EXPECT_EQ(hold(event.game, 10, "Massive Stadium", 50).attendance, 10'000) << "a fair price";
    EXPECT_EQ(hold(event.game, 10, "Massive Stadium", 0).attendance, 11'000) << "free seats";
    EXPECT_EQ(hold(event.game, 10, "Massive Stadium", 100).attendance, 5000) << "twice the fair price";
    EXPECT_THAT(figuresOf(hold(event.game, 0, "School Gym", 0, 5)), ElementsAre(0, 0, 0, 0, 0, 51'825, -51'825));
}

// Income is 500,000 at a rating of 6.9, in proportion below that. With no earlier event the new
// rating of 1.56 is used, giving 113,043.
TEST(Settlement, SellsATvEventOnTheRatingsBeforeIt) {
    TodaysEvent event(tv);
    auto& history = event.fed().eventHistory;
    EXPECT_THAT(figuresOf(hold(event.game, 9.5, "Large Hall", 20)),
                ElementsAre(4757, 95'140, 113'043, 32'538, 4757, 214'757, 25'964));
    EXPECT_EQ(history[1], (EventHistoryEntry{1.56, "Wk 1 Jan 2021", Trend::rising, 25'964, 4757, 5000, 20, 113'043}));

    // These become the ratings before the next event. Their mean, (2 + 1.5) / 2 = 1.75, gives
    // 126,812; the event's own rating is left out.
    history[1].rating = 2;
    history[2].rating = 1.5;
    history[4].rating = 6; // beyond a gap, so it does not count
    EXPECT_THAT(figuresOf(hold(event.game, 9.5, "Large Hall", 20)),
                ElementsAre(5000, 100'000, 126'812, 34'200, 5000, 215'000, 46'012));

    // A buzz of 1 makes a very poor event, but the ratings before it still earn the full sum.
    for (EventHistoryEntry& entry : history) entry.rating = 6.9;
    EXPECT_EQ(hold(event.game, 1, "Large Hall", 20).broadcastIncome, 500'000);
}

} // namespace
} // namespace belltime
