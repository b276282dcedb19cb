/*
 * Checks the player's side of booking: MatchBooking for matches and PromoBooking for promos. Both
 * work on the segment that game.matchBooking points at, which is slot 8 when a card is new.
 * Choices about titles and stipulations go straight into that segment, while confirm settles the
 * slot and moves on to the next one. The tests therefore look at the game both before and after
 * confirm, and build a new booking object to see what a later visit finds.
 */
#include "scripts/events/rules/booking_texts.h"
#include "scripts/events/rules/match_booking.h"
#include "scripts/events/rules/promo_booking.h"
#include "tests/events/todays_event.h"

namespace belltime {
namespace {

using enum SegmentKind;
using testing::ElementsAre;
using testing::HasSubstr;

// Picks are numbered from 1, so the loop runs up to and including the count.
std::vector<int> placesOf(const MatchBooking& booking) {
    std::vector<int> places;
    for (int pick = 1; pick <= booking.picks().count(); ++pick) places.push_back(booking.picks().placeOf(pick).value());
    return places;
}

// Only places 1 to 10 are fit. A default pick that is booked gives way to the first man who is
// neither booked nor picked, and the other picks stay where they are: with 1 booked, a tag match
// offers 5, 2, 3, 4.
TEST(MatchBooking, OffersOnlyFitUnbookedWrestlersAndNoneTwice) {
    TodaysEvent event(EventType::tv, 10);
    EXPECT_THAT(placesOf({event.game, tagTeam}), ElementsAre(1, 2, 3, 4));

    event.at(1).matchBooked = true;
    EXPECT_THAT(placesOf({event.game, tagTeam}), ElementsAre(5, 2, 3, 4));
    MatchBooking booking(event.game, singles);
    EXPECT_THAT(placesOf(booking), ElementsAre(3, 2));
    // Going back from 3 passes 2, the other pick, and 1, who is booked, then wraps past the unfit
    // men to 10.
    booking.stepPicker(1, Direction::backward);
    EXPECT_THAT(placesOf(booking), ElementsAre(10, 2));

    // Only 2 and 10 are still free and both are picked, so the step finds nobody and has to leave
    // the pick alone.
    for (int place = 3; place < 10; ++place) event.at(place).matchBooked = true;
    booking.stepPicker(2, Direction::forward);
    EXPECT_THAT(placesOf(booking), ElementsAre(10, 2));
}

// The champion at place 2 is the blue pick. Changing the red man keeps the title at stake;
// stepping blue away from the champion drops it, and the header falls back to "Main Event". The
// other champion stands at 30, outside both picks, so no corner offers his title.
TEST(MatchBooking, KeepsAHeldTitleAtStakeOnlyWhileItsHolderIsPicked) {
    TodaysEvent event(EventType::tv);
    event.crown(Title::world, 2);
    MatchBooking booking(event.game, singles);
    EXPECT_EQ(booking.cornerOffering(Title::world), Corner::blue);
    EXPECT_EQ(booking.cornerOffering(Title::intercontinental), Corner::none);

    booking.toggleTitle(Title::world);
    booking.stepPicker(1, Direction::forward);
    EXPECT_TRUE(event.game.bookedMatch[8].worldTitleMatch);
    booking.stepPicker(2, Direction::forward);
    booking.confirm();
    EXPECT_EQ(event.game.bookedMatch[8].textMatchHeader, "Main Event");
}

// A vacant title is offered through the red corner. On confirming, the man with no contractTitle
// receives it, while the other keeps the world title he already had. The title is then not offered
// again until beginPlayerBooking starts the card afresh.
TEST(MatchBooking, OffersAVacantTitleOnceACard) {
    TodaysEvent event(EventType::ppv);
    event.vacate(Title::intercontinental);
    event.at(1).contractTitle = Title::world;
    event.at(2).contractTitle = Title::none;
    MatchBooking booking(event.game, singles);
    EXPECT_EQ(booking.cornerOffering(Title::intercontinental), Corner::red);
    booking.toggleTitle(Title::intercontinental);
    booking.confirm();

    EXPECT_EQ(event.at(1).contractTitle, Title::world);
    EXPECT_EQ(event.at(2).contractTitle, Title::intercontinental);
    EXPECT_EQ(MatchBooking(event.game, singles).cornerOffering(Title::intercontinental), Corner::none);
    beginPlayerBooking(event.game);
    EXPECT_EQ(MatchBooking(event.game, singles).cornerOffering(Title::intercontinental), Corner::red);
}

// Toggles are written to the segment at once, so noDQ and the title survive a booking that is
// never confirmed. Confirming a tag match then clears the title, and the card's
// worldTitleMatchBooked with it.
TEST(MatchBooking, RemembersAnAbandonedVisitButPutsNoTitleOnATagMatch) {
    TodaysEvent event(EventType::tv);
    event.crown(Title::world, 1);
    const BookedSegment& match = event.game.bookedMatch[8];
    MatchBooking abandoned(event.game, singles);
    abandoned.toggleTitle(Title::world);
    abandoned.toggleDisqualifications();
    // The slot starts at 60, so the first step wraps to none. The loop ends on none too, and the
    // confirmed booking below still comes out at 60.
    for (const int minutes : {none, 10, 20, 30, 45, 60, none}) {
        abandoned.cycleTimeLimit();
        EXPECT_EQ(match.timeLimit, minutes);
    }

    event.at(2).contractTitle = Title::none;
    MatchBooking booking(event.game, tagTeam);
    EXPECT_TRUE(match.worldTitleMatch);
    booking.confirm();
    EXPECT_TRUE(match.noDQ);
    EXPECT_EQ(match.timeLimit, 60);
    EXPECT_FALSE(match.worldTitleMatch || event.game.worldTitleMatchBooked);
    EXPECT_EQ(event.at(2).contractTitle, Title::none);
}

TEST(PromoBooking, BarsTheRingToASpeakerWithMoreThanFourWeeksToHeal) {
    TodaysEvent event(EventType::tv, 29);
    PromoBooking booking(event.game);
    // Going back from the first man reaches place 30, who is unfit. The speaker picker does not
    // skip such men as the match picker does, because a video package can still use them.
    booking.stepSpeaker(Direction::backward);
    EXPECT_FALSE(booking.isBarred());
    EXPECT_THAT(booking.kindLine(), HasSubstr("a video package doesn't require him"));

    booking.toggleKind();
    event.at(30).injury[BodyPart::legs].recoveryWeeks = 5;
    EXPECT_TRUE(booking.isBarred());
    event.at(30).injury[BodyPart::legs].recoveryWeeks = 4;
    EXPECT_FALSE(booking.isBarred());
    EXPECT_THAT(booking.kindLine(), HasSubstr("fit enough"));
}

// A heel rival plays babyface when the speaker plays heel, whether by nature (third row) or by the
// toggled stance (last row). Two tweeners are split, with the speaker as babyface and the rival as
// heel.
TEST(PromoBooking, CastsTheRivalByBothMensSidesAndLeavesTheSpeakerFree) {
    using enum Alignment;
    const struct {
        Alignment speaker, rival;
        bool turns;
        const char* stanceLine;
        Tactics rivalPlays;
    } cases[] = {
        {face, face, false, "the heroic characteristics", Tactics::babyface},
        {tweener, tweener, false, "into a babyface character", Tactics::heel},
        {heel, heel, false, "the heel characteristics", Tactics::babyface},
        {face, heel, true, "into a heel character", Tactics::babyface},
    };
    for (const auto& expected : cases) {
        TodaysEvent event(EventType::tv);
        // Slot 7 is booked with slot 8 passed over. Slot 8 is one of TV's five matches, which is
        // why the counts line below speaks of four left.
        event.game.matchBooking = 7;
        event.at(1).faceHeel = expected.speaker;
        event.at(1).rival = event.idAt(2);
        event.at(2).faceHeel = expected.rival;
        PromoBooking booking(event.game);
        booking.toggleKind();
        if (expected.turns) booking.toggleStance();
        EXPECT_THAT(booking.stanceLine(), HasSubstr(expected.stanceLine));
        booking.confirm();

        EXPECT_EQ(event.game.bookedMatch[7].bookedOutsideAttacker, event.idAt(2));
        EXPECT_EQ(event.game.bookedMatch[7].outsideTactics, expected.rivalPlays);
        EXPECT_EQ(runningOrderLine(event.game, 7), "In-Ring Promo Spot\n" + event.at(1).name);
        // Speaking does not use a man up: he can still be booked for a match, so all 30 wrestlers
        // are still counted.
        EXPECT_FALSE(event.at(1).matchBooked);
        EXPECT_THAT(countsLine(event.game), HasSubstr("4 matches left to book on this card, and 30 wrestlers"));

        // Confirming moved matchBooking on, so it is set back to visit slot 7 again. A new booking
        // starts as a video, and confirming it must remove the rival named before.
        event.game.matchBooking = 7;
        PromoBooking(event.game).confirm();
        EXPECT_EQ(event.game.bookedMatch[7].bookedOutsideAttacker, nobody) << "a video names no rival";
    }
}

} // namespace
} // namespace belltime
