/*
 * Plays through the booking of an event by tapping the buttons a player would, from the title card
 * and the prices to the finished card. The tests prepare wrestlers and histories in the game
 * state, walk to a screen with Booker's helpers, and then check the texts, colours and buttons on
 * show or the BookedSegment that was stored. A card is filled downwards from segment 8, the main
 * event, to segment 1, and matchBooking holds the segment whose turn it is.
 */
#include "scripts/calendar/rules/departures.h"
#include "scripts/shell/rules/text.h"
#include "tests/events/booker.h"
#include "tests/screens/reading.h"

namespace belltime {
namespace {

using enum EventType;

TEST(EventSplash, ShowsEachFedsTitleCard) {
    auto player = Playtest::newGame("ZUZ");
    for (const FedId fed : allFeds) {
        for (const EventType type : {tv, ppv}) {
            player.game().activeFed = fed;
            player.game().eventType = type;
            // The picture's name is put together from the fed's number and the kind of event, so
            // number 2 on a PPV gives wrestling_fed2_ppv_title.jpg.
            const std::string card = concat("wrestling_fed", fed.value(), type == tv ? "_event" : "_ppv", "_title");
            EXPECT_TRUE(player.goTo("fed_event").inspect(card).seesPicture(card + ".jpg"));
        }
    }
}

TEST(VenueScreen, ShowsWhatAFullHouseWouldYield) {
    Booker player(tv);
    player.zuzFed().eventHistory[1] = {.attend = 4757, .capacity = 5000, .tickets = 22.5};
    player.openVenue().inspect("venue");
    EXPECT_TRUE(player.sees("Your last TV event sold 4757 seats out of 5000 at $22.5"));
    EXPECT_TRUE(player.sees("Venue Cut of Gate: 10% ($20000)"));
    const std::string net = "Maximum Potential Gate Receipts - Venue Rent - Venue Cut = $";
    // A cut of 20000 at 10% means a full house of 200000. Less the cut and a rent of 75000, that
    // leaves 105000.
    EXPECT_EQ(player.colourOf(net + "105000"), textColourYellow);

    for (int press = 0; press < 5; ++press) player.tap(back);
    // The presses run past the dearest ticket, which is $250: one step of $2.50 down shows
    // $247.50. The receipts of 19800000 are that price for 80000 seats.
    for (int press = 0; press < 24; ++press) player.tap("+$10.00");
    EXPECT_TRUE(player.sees("Massive Stadium"));
    EXPECT_TRUE(player.tap("-$2.50").sees("$247.50"));
    EXPECT_TRUE(player.sees("Maximum Potential Gate Receipts: $19800000"));

    // 25 steps of $10 are more than the $247.50 asked, so the price has to stop at its lower
    // limit. At that price the venue loses 25, and the figure turns red.
    for (int press = 0; press < 25; ++press) player.tap("-$10.00");
    EXPECT_EQ(player.tap(forward).inspect("venue_loss").colourOf(net + "-25"), textColourRed);
}

TEST(PriceScreens, CancelLeavesTheDayUnplayedAndTheNextTryStartsAfresh) {
    Booker player(ppv);
    player.zuzFed().ppvHistory[1] = {.buys = 0.206, .date = "Dec 2020", .ppvPrice = 37.5};
    // The copy is made after the history has been filled in, so any difference found later comes
    // from the screens.
    const auto before = std::make_unique<World>(player.game().world());

    EXPECT_EQ(player.openVenue().tap(forward).tap("+$2.50").tap("Cancel").scene(), "game");
    EXPECT_TRUE(player.openVenue().sees("Small Arena"));
    EXPECT_TRUE(player.sees("$20.00"));

    player.tap("Finalise\nVenue").inspect("ppv_price");
    EXPECT_TRUE(player.sees("Dec 2020: 0.206 million buys at $37.50"));
    // Seven presses from $35 would make $105, but the price stops at $100. After Cancel the world
    // equals the copy although the venue had been finalised, and the next try is back at $35.
    for (int press = 0; press < 7; ++press) player.tap("+$10.00");
    EXPECT_TRUE(player.sees("$100.00"));
    EXPECT_EQ(player.tap("Cancel").scene(), "game");
    EXPECT_TRUE(player.game().world() == *before);
    EXPECT_TRUE(player.openVenue().tap("Finalise\nVenue").sees("$35.00"));
}

TEST(CardBookingScreen, RefusesATagMatchThatWouldLeaveTheCardShort) {
    Booker player(tv);
    leaveFit(player.game(), zuz, 12);
    EXPECT_TRUE(player.openBooking().seesPart("the main event of the show:"));
    EXPECT_EQ(player.colourOf("< Main Event >"), textColourGreen);

    // The tag match in segment 8 takes 4 of the 12 fit men, and segment 7 is reserved for a promo
    // whichever arrow is tapped.
    player.bookDownTo(8, true).tap(forward);
    EXPECT_TRUE(player.sees("You must book a promo spot for Segment 7"));
    EXPECT_TRUE(player.sees("Promo Spot\n(1 Participants)"));

    // The 4 matches left need 2 men each, exactly the 8 available. A tag match would leave 4 men
    // for 3 matches, so it is shown with a warning and can't be selected, while a singles match
    // can.
    player.bookDownTo(7).tap(back).inspect("event_book");
    EXPECT_TRUE(player.seesPart("You have 4 matches left to book on this card, and 8 wrestlers available"));
    EXPECT_TRUE(player.seesPart("WARNING"));
    EXPECT_FALSE(player.canTap("Select\nMatch"));
    EXPECT_FALSE(player.tap(back).seesPart("WARNING"));
    EXPECT_TRUE(player.tap("Select\nMatch").tap("Back").seesPart("for Segment 6"));
}

TEST(SinglesScreen, PutsEachTitleToggleOnItsHoldersRowAndBooksWhatIsShown) {
    Booker player(tv);
    player.crown(Title::world, 2);
    player.crown(Title::intercontinental, 3);
    player.openBooking().tap("Select\nMatch");
    // The screen opens with places 1 and 2, and the IC champion is third, so his belt can't be put
    // at stake yet.
    EXPECT_FALSE(player.canTap("Non-IC Title"));

    // Place 2 is taken by the other corner, so one step forward from 1 lands on 3. Now both
    // champions are in the match, with the IC holder on the first row and the World holder on the
    // second.
    player.tap(forward, 0).tap("Non-World Title").tap("Non-IC Title").tap("DQs\nOn").tap("Time Limit:\n60 mins");
    player.inspect("book_singles");
    EXPECT_EQ(player.harness().find("IC Title Match")->y, player.harness().find(back, 0)->y);
    EXPECT_EQ(player.harness().find("World Title Match")->y, player.harness().find(back, 1)->y);
    EXPECT_TRUE(player.sees("No Time Limit"));

    // After leaving and coming back, the choices for disqualifications and the World title are
    // kept, while the time limit and the wrestlers are back at their start. The IC champion is
    // therefore out of the match, and the header names the World title alone.
    player.tap("Back").tap("Select\nMatch");
    EXPECT_TRUE(player.sees("No\nDQs") && player.sees("World Title Match") && player.sees("Time Limit:\n60 mins"));
    player.tap("Countouts On").tap("Confirm\nMatch");
    const BookedSegment& match = player.game().bookedMatch[8];
    EXPECT_EQ(match.textMatchHeader, "WORLD CHAMPIONSHIP MATCH");
    EXPECT_TRUE(match.noDQ && match.noCountOut);
    EXPECT_TRUE(player.sees(concat(player.at(1).name, " vs ", player.at(2).name, " (W)")));
}

TEST(SinglesScreen, OffersAVacantTitleAgainOnTheNextCard) {
    Booker player(tv);
    for (int card = 1; card <= 2; ++card) {
        turnToZuz(player.game(), tv);
        // The belts are taken away on each round because the first card's match may have given
        // them to a winner. Both titles must then be on offer again, whoever is picked.
        for (int place = 1; place <= 30; ++place) vacateTitles(player.at(place), player.zuzFed());
        player.openBooking().tap("Select\nMatch").tap("Non-World Title").tap("Non-IC Title").tap("Confirm\nMatch");
        EXPECT_EQ(player.game().bookedMatch[8].textMatchHeader, "WORLD & IC CHAMPIONSHIP MATCH");
        player.bookDownTo(1).tap("Sim\nEvent").tap("Continue").tap("Continue").tap("Continue");
    }
}

TEST(SinglesScreen, ComparesThePicksOfTheMomentAndLetsNoTouchThrough) {
    Booker player(tv);
    Wrestler& red = player.at(1);
    Wrestler& blue = player.at(3);
    std::tie(red.skill, red.speed, red.stamina, red.strength, red.workRate, red.heat) = std::tuple(1, 2, 3, 4, 5, 12.5);
    std::tie(blue.skill, blue.speed, blue.stamina, blue.strength, blue.workRate, blue.heat) =
        std::tuple(6, 7, 8, 9, 10, 12.25);
    red.history[1] = {.opponent = "New Foe", .winLoss = WinLoss::win, .heat = 7.5, .event = "ZUZ TV"};
    blue.history[1] = {.opponent = "Old Foe", .winLoss = WinLoss::loss, .heat = 9.41, .event = "ZUZ TV"};
    // Compare is opened once and closed before the second pick moves from place 2 to 3, so a
    // screen that kept the earlier pair would be caught.
    player.openBooking().tap("Select\nMatch").tap("Compare\nWrestlers").tap("Back").tap(forward, 1);
    // The position is read while the button is visible. Touching it with the comparison on top
    // must book nothing, so matchBooking is still 8 at the end.
    const Point confirm = *player.harness().find("Confirm\nMatch");

    player.tap("Compare\nWrestlers").touch(confirm).inspect("compare");
    EXPECT_LT(player.boxOf("1. " + red.name).x, player.boxOf("3. " + blue.name).x);
    EXPECT_TRUE(seesRow(player, {"1", "- Skill -", "6", "2", "- Speed -", "7", "3", "- Stamina -", "8"}));
    EXPECT_TRUE(
        seesRow(player, {"4", "- Strength -", "9", "5", "- Work Rate -", "10", "12.5", "- Fan Buzz -", "12.25"}));
    EXPECT_TRUE(seesRow(player, {"Win", "New Foe", "7.5", "9.41", "Old Foe", "Loss"}));
    EXPECT_EQ(player.colourOf("12.5"), textColourGreen);
    EXPECT_EQ(player.colourOf("12.25"), textColourRed);
    EXPECT_EQ(player.game().matchBooking, 8);
}

TEST(TagScreen, BooksTheFourOnShow) {
    Booker player(ppv);
    player.at(5).rival = player.at(2).licenseNo;
    // The third pick steps from 3 past 4, already in the match, to 5, the man whose rival is place
    // 2. This gives the order 1, 2, 5, 4.
    player.openBooking().tap(forward).tap("Select\nMatch").tap(forward, 2).inspect("book_tag");
    EXPECT_TRUE(player.seesPart("He's currently feuding with " + player.at(2).name));

    std::vector<int> places;
    for (const MatchWrestler& entrant : player.tap("Confirm\nMatch").game().bookedMatch[8].entrants()) {
        places.push_back(player.game().wrestler[entrant.license].fedRanking.value());
    }
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 5, 4));
}

TEST(PromoScreen, WithholdsConfirmFromABarredSpeechAndResetsTheStanceWithTheSpeaker) {
    Booker player(tv);
    leaveFit(player.game(), zuz, 29);
    player.at(1).faceHeel = player.at(30).faceHeel = Alignment::tweener;
    // Tapping Babyface switches the stance to heel, and the step back from place 1 wraps round to
    // 30, the man who isn't fit. The stance starts again at Babyface for him.
    player.openBooking().bookDownTo(8).tap("Select\nMatch").tap("Babyface").tap(back).inspect("book_promo");
    EXPECT_TRUE(player.sees("Babyface"));
    // The button shows the present kind, so tapping Video Promo switches to an in-ring speech,
    // which an unfit man can't give. The kind survives the next change of speaker, but the stance
    // doesn't and is set once more.
    EXPECT_FALSE(player.tap("Video Promo").canTap("Confirm\nPromo"));

    player.tap(forward).tap("Babyface").tap("Confirm\nPromo");
    EXPECT_EQ(player.game().bookedMatch[7].promoKind, PromoKind::inRingSpeech);
    EXPECT_EQ(player.game().bookedMatch[7].matchWrestler[1].tactics, Tactics::heel);
}

TEST(BookingScreens, HoldTheLongestNames) {
    Booker player(tv);
    player.giveWorstNames();
    // This has to follow giveWorstNames, as the opponent's text below is joined from the names
    // already made long.
    for (int place = 1; place <= 4; ++place) player.at(place).rival = player.at(place + 4).licenseNo;
    player.at(1).history[1].opponent = concat(player.at(2).name, " & ", player.at(3).name);
    player.openBooking().tap("Select\nMatch").inspect("book_singles_worst");
    player.tap("Compare\nWrestlers").inspect("compare_worst").tap("Back").tap("Back");
    player.tap(forward).tap("Select\nMatch").inspect("book_tag_worst").tap("Confirm\nMatch");
    player.tap("Select\nMatch").inspect("book_promo_worst").tap("Confirm\nPromo");
    player.bookDownTo(2, true).inspect("event_book_worst");
    EXPECT_EQ(player.bookDownTo(1, true).inspect("show_card_worst").scene(), "fed_event_show_card");
}

} // namespace
} // namespace belltime
