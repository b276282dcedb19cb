/*
 * Runs single promos through runPromo and checks the kind of promo, its heat, and what it does to
 * the speaker, the rival and their feud. BookedPromo sets up a world with one booked segment and
 * two men of known ratings; a test adjusts these, may aim the speaker at the rival, and then calls
 * run with scripted rolls. The expected figures are exact, so changing a rating in the fixture
 * changes results throughout the tests.
 */
#include "scripts/events/rules/promo.h"
#include "scripts/events/rules/promo_report.h"
#include "tests/match/booked_sides.h"
#include "tests/support/new_world.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

using enum PromoKind;
constexpr Tactics babyface = Tactics::babyface;
constexpr Tactics heel = Tactics::heel;

// A babyface about to speak, and a heel who could be his rival.
struct BookedPromo : NewWorld {
    // The references declared further down are bound before this body runs, so these values go
    // straight into the game's own segment and wrestlers.
    BookedPromo() {
        segment.promoKind = inRingSpeech;
        speaker.name = "Sam";
        speaker.heat = 12;
        speaker.charisma = 14;
        speaker.faceIndex = 6;
        speaker.goodLooks = 14;
        speaker.heroRating = 16;
        speaker.skill = 12;
        rival.name = "Rex";
        rival.heat = 10;
        rival.charisma = 10;
        rival.faceIndex = -8;
        rival.monsterRating = 18;
        rival.naturalHeel = 17;
        rival.skill = 8;
    }

    // The rival is named by licence number, and his matchBooked flag is what puts him on the card.
    // The feud starts with a buzz of 9. It is returned by reference, so a test can change it
    // before the promo and read it afterwards.
    Feud& aimAtRival(Tactics stance, Tactics rivalsStance, bool isRivalOnCard) {
        segment.matchWrestler[1].tactics = stance;
        segment.bookedOutsideAttacker = rival.licenseNo;
        segment.outsideTactics = rivalsStance;
        rival.matchBooked = isRivalOnCard;
        return makeRivals(game, speaker, rival, 9);
    }

    // Every scripted roll has to be used, so a promo that draws fewer numbers than the test gives
    // it fails here.
    void run(const std::vector<int>& rolls = {}) {
        random.script(rolls);
        runPromo(game, random);
        EXPECT_EQ(random.scriptedDrawsLeft(), 0U);
    }

    BookedSegment& segment = bookFirstWrestlers(game, 1);
    Wrestler& speaker = at(1);
    Wrestler& rival = at(2);
};

// With the rival on the card, a heel speaker attacks him whatever he plays, a babyface is attacked
// by a heel, and two babyfaces end in praise. With the rival absent, the same stances only choose
// what is said about him.
TEST(Promo, ASpeechTakesItsKindFromTheStancesAndWhetherTheRivalIsOnTheCard) {
    const struct {
        Tactics stance, rivalsStance;
        bool isRivalOnCard;
        PromoKind kind;
        std::string_view told;
    } cases[] = {
        {babyface, heel, true, callsOutAndIsAttacked, "Rex came to the ring and attacked him,"},
        {heel, babyface, true, callsOutAndAttacks, "Rex came to the ring and was attacked by Sam, "},
        {heel, heel, true, callsOutAndAttacks, "Rex came to the ring and was attacked by Sam, "},
        {babyface, babyface, true, callsOutAndPraises, "Rex came to the ring and was praised by Sam, "},
        {babyface, heel, false, babyfacePromoOnRival,
         "He said that he didn't need to cheat or cut corners to beat Rex, "},
        {heel, babyface, false, heelPromoOnRival, "He said that he didn't care if the stupid fans prefer Rex, "},
        {babyface, babyface, false, respectPromoOnRival, "He said that he had a lot of respect for Rex, "},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.told);
        BookedPromo promo;
        // The title is there to show that the result text marks a champion with (W).
        awardTitle(promo.game, zuz, Title::world, promo.speaker.licenseNo);
        const Feud& feud = promo.aimAtRival(expected.stance, expected.rivalsStance, expected.isRivalOnCard);
        promo.run();
        EXPECT_EQ(promo.segment.promoKind, expected.kind);
        // The speaker loses only when he is the one attacked.
        EXPECT_EQ(promo.segment.bookedWinner, expected.kind == callsOutAndIsAttacked ? Winner::outside : Winner::red);
        EXPECT_EQ(promo.segment.textMatchResult, "Sam (W)");
        EXPECT_EQ(promoReport(promo.game).lines.at(3).text, expected.told);
        // The fixture gives the rival a faceIndex of -8. It moves only if he takes part.
        EXPECT_EQ(promo.rival.faceIndex != -8, expected.isRivalOnCard);
        EXPECT_EQ(feud.tvSegments, 1);
        // In a feud's first segment the buzz becomes the heat of that segment. The tolerance is
        // needed because matchHeat is rounded to two decimals and buzz is not.
        EXPECT_NEAR(feud.buzz, promo.game.matchHeat, 0.0051);
    }
}

// His heat moves halfway to that of the segment: (10 + 9.5) / 2 = 9.75.
TEST(Promo, AManWithoutARivalPromotesHimself) {
    BookedPromo promo;
    promo.speaker.faceIndex = 5;
    promo.speaker.goodLooks = 16;
    promo.speaker.heat = 10;
    promo.speaker.charisma = 12;
    promo.run({10});
    EXPECT_EQ(promo.segment.promoKind, selfPromotingSpeech);
    EXPECT_EQ(promo.game.matchHeat, 9.5);
    EXPECT_EQ(promo.speaker.heat, 9.75);
    EXPECT_EQ(promo.speaker.faceIndex, 9);
}

TEST(Promo, ABabyfaceWhoIsAttackedLosesTheSegment) {
    BookedPromo promo;
    Feud& feud = promo.aimAtRival(babyface, heel, true);
    // With one segment behind it, the old buzz counts as one share of the average: (9 + 12.8125) /
    // 2 = 10.90625, where 12.8125 is the heat before rounding to 12.81.
    feud.tvSegments = 1;
    promo.run({12, 8});
    EXPECT_EQ(promo.game.matchHeat, 12.81);
    EXPECT_EQ(promo.speaker.heat, 10.64);
    EXPECT_EQ(promo.rival.heat, 11.41);
    EXPECT_EQ(promo.speaker.faceIndex, 10);
    EXPECT_EQ(promo.rival.faceIndex, -10);
    EXPECT_EQ(feud.buzz, 10.90625);
}

// The winner's heat goes halfway to the segment's: (12 + 12.375) / 2 gives 12.19. The loser drops
// from 10 to 9.33, although the segment was hotter than he was.
TEST(Promo, AHeelWhoAttacksWinsIt) {
    BookedPromo promo;
    promo.speaker.monsterRating = promo.speaker.naturalHeel = 16;
    promo.aimAtRival(heel, heel, true);
    promo.run({12, 8});
    EXPECT_EQ(promo.game.matchHeat, 12.38);
    EXPECT_EQ(promo.speaker.heat, 12.19);
    EXPECT_EQ(promo.rival.heat, 9.33);
    EXPECT_EQ(promo.speaker.faceIndex, 0);
}

TEST(Promo, AVideoSellsABabyfacesLooksOrAHeelsMenace) {
    const struct {
        Tactics stance;
        int looks;
        double heat, matchHeat, heatAfter;
    } cases[] = {
        {babyface, 16, 19.9, 15.92, 20}, {babyface, 15, 10, 7, 10.5}, {heel, 8, 10, 6, 10.2}, {heel, 7, 1, 0.5, 1.01}};
    for (const auto& expected : cases) {
        BookedPromo promo;
        promo.segment.promoKind = videoPromo;
        promo.segment.matchWrestler[1].tactics = expected.stance;
        // The rating that does not suit the stance stays at 1, so a promo that read the wrong one
        // would give a different heat.
        promo.speaker.goodLooks = promo.speaker.monsterRating = 1;
        (expected.stance == heel ? promo.speaker.monsterRating : promo.speaker.goodLooks) = expected.looks;
        promo.speaker.heat = expected.heat;
        promo.run();
        EXPECT_EQ(promo.game.matchHeat, expected.matchHeat);
        EXPECT_EQ(promo.speaker.heat, expected.heatAfter);
        EXPECT_EQ(promo.speaker.faceIndex, expected.stance == heel ? 4 : 8);
    }
}

// The first man has a faceIndex of 0 and high ratings for both roles, yet scores 17 as a babyface
// and 10 as a heel. The second leans to heel by a single point and has low ratings: he gets
// nothing as a babyface but 13 as a heel.
TEST(Promo, CharacterComesFromAppealAndIsSpoiltByPlayingAgainstType) {
    const Wrestler man{.faceIndex = 0, .monsterRating = 15, .naturalHeel = 16, .goodLooks = 15, .heroRating = 15};
    EXPECT_EQ(promoCharacterScore(man, babyface), 17);
    EXPECT_EQ(promoCharacterScore(man, heel), 10);
    const Wrestler plainHeel{.faceIndex = -1, .monsterRating = 7, .naturalHeel = 8, .goodLooks = 7, .heroRating = 7};
    EXPECT_EQ(promoCharacterScore(plainHeel, babyface), 0);
    EXPECT_EQ(promoCharacterScore(plainHeel, heel), 13);
}

} // namespace
} // namespace belltime
