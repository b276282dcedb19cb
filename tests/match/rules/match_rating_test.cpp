/*
 * Checks how a finished match is scored and what the score does to the men, their titles and their
 * feuds. FinalBell supplies two men whose skill and work rate draws are fixed at their best, and
 * settle() runs the whole settlement once. A plain pinfall for Red rates 11.23, and most tests
 * change one thing about that match and compare the new figure. Heat is compared exactly, to two
 * decimals, so a change in the order or place of rounding can break these numbers.
 */
#include "scripts/match/rules/segment_rating.h"
#include "tests/match/rules/final_bell.h"

namespace belltime {
namespace {

TEST(MatchRating, FollowsTheFinish) {
    // The winner's heat becomes the match heat. Without a win Red keeps about two thirds of it and
    // Blue half, so 11.23 leaves Blue 5.62. Each man also moves one step towards his own side,
    // from 5 to 6 and from -6 to -7. Losing by disqualification costs one step more, which takes
    // Blue to -8 and holds Red at 5.
    const struct {
        Corner winner;
        Finish finish;
        double matchHeat, redHeat, blueHeat;
        int redFace, blueFace;
    } cases[] = {
        {Corner::red, Finish::pinfall, 11.23, 11.23, 5.62, 6, -7},
        {Corner::red, Finish::submission, 10.88, 10.88, 5.44, 6, -7},
        {Corner::red, Finish::countout, 10.53, 10.53, 5.27, 6, -7},
        {Corner::red, Finish::dq, 11.23, 11.23, 5.62, 6, -8},
        {Corner::blue, Finish::dq, 10.43, 6.96, 10.43, 5, -7},
        {Corner::none, Finish::doubleCountout, 10.16, 6.77, 5.08, 6, -7},
        {Corner::none, Finish::timeLimit, 9.83, 6.56, 4.92, 6, -7},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.matchHeat);
        FinalBell match;
        match.settle(expected.winner, expected.finish);
        EXPECT_EQ(match.game.matchHeat, expected.matchHeat);
        EXPECT_EQ(match.red.heat, expected.redHeat);
        EXPECT_EQ(match.blue.heat, expected.blueHeat);
        EXPECT_EQ(match.red.faceIndex, expected.redFace);
        EXPECT_EQ(match.blue.faceIndex, expected.blueFace);
    }
}

TEST(MatchRating, JudgesCharacterBeforeItsShiftAndADisqualificationAfterIt) {
    FinalBell match;
    match.blue.faceIndex = 0;
    match.settle(Corner::red, Finish::dq);
    EXPECT_EQ(match.game.matchHeat, 10.33); // no marks for character, but full marks for a heel's disqualification
    // One step comes from his tactics and one from the disqualification, 0 - 1 - 1. By then he
    // counts as a heel, though his character was marked when he was still at 0.
    EXPECT_EQ(match.blue.faceIndex, -2);
}

TEST(MatchRating, ScoresARunInAndStokesTheOutsidersFeud) {
    // A feud may start with a buzz of 0, as one row does, so a negative number has to stand for
    // having no feud.
    constexpr double notRivals = -1;
    const struct {
        RunIn kind;
        Corner target;
        double feudBuzz, matchHeat, feudBuzzAfter;
        // An attack moves the outsider five steps down, from -3 to -8, and a distraction two. The
        // target gains one step on top of his usual shift: Red ends at 7 instead of 6, and Blue at
        // -6 instead of -7. An outsider who was booked but never came changes neither man.
        int outsiderFace, targetFace;
    } cases[] = {
        {RunIn::none, Corner::red, 10, 10.22, 10, -3, 6},
        {RunIn::attack, Corner::red, notRivals, 10.88, 0, -8, 7},
        {RunIn::attack, Corner::blue, notRivals, 10.63, 0, -8, -6},
        {RunIn::distract, Corner::red, notRivals, 10.78, 0, -5, 7},
        {RunIn::attack, Corner::red, 19, 11.25, 20, -8, 7},
        {RunIn::attack, Corner::red, 0, 10.62, 6, -8, 7},
        {RunIn::distract, Corner::blue, 10, 10.78, 10.5, -5, -6},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        FinalBell match;
        Wrestler& target = expected.target == Corner::red ? match.red : match.blue;
        Wrestler& outsider = match.at(3);
        outsider.heat = 6;
        outsider.skill = 10;
        outsider.faceIndex = -3;
        if (expected.feudBuzz != notRivals) makeRivals(match.game, outsider, target, expected.feudBuzz);
        match.segment.bookedOutsideAttacker = outsider.licenseNo;
        match.segment.bookedAttackTarget = expected.target;
        match.segment.bookedRunInType = expected.kind;

        match.settle();
        EXPECT_EQ(match.game.matchHeat, expected.matchHeat);
        // Where the two are not rivals no feud was made, and the first slot must still read 0.
        EXPECT_DOUBLE_EQ(match.game.fed[zuz].feud[FeudSlot{1}].buzz, expected.feudBuzzAfter);
        EXPECT_EQ(outsider.faceIndex, expected.outsiderFace);
        EXPECT_EQ(target.faceIndex, expected.targetFace);
    }
}

TEST(MatchRating, WeighsATitleAndPassesItOnlyOnACleanWin) {
    constexpr int vacant = 0, red = 1, blue = 2, absent = 3; // places on the roster
    // When Red beats a champion, or wins a vacant title, his heat is the match heat raised by a
    // tenth: 13.48 gives 14.83. A successful defence and a win by disqualification pay no such
    // bonus. The intercontinental title changes hands on a count-out, but not on a
    // disqualification. If the champion is absent the rating and bonus stay the same, yet he keeps
    // the title and Red's note is only a dash.
    const struct {
        Title title;
        int champion;
        Corner winner;
        Finish finish;
        double matchHeat, redHeat;
        int championAfter;
        const char* redNote;
    } cases[] = {
        {Title::world, blue, Corner::red, Finish::pinfall, 13.48, 14.83, red, "World Title Challenge"},
        {Title::world, red, Corner::red, Finish::pinfall, 12.36, 12.36, red, "World Title Defence"},
        {Title::world, blue, Corner::none, Finish::timeLimit, 8.85, 5.9, blue, "World Title Challenge"},
        {Title::world, absent, Corner::red, Finish::pinfall, 13.48, 14.83, absent, "-"},
        {Title::intercontinental, vacant, Corner::red, Finish::submission, 11.97, 13.17, red, "IC Title Challenge"},
        {Title::intercontinental, blue, Corner::red, Finish::dq, 11.46, 11.46, blue, "IC Title Challenge"},
        {Title::intercontinental, red, Corner::blue, Finish::countout, 10.43, 6.96, blue, "IC Title Defence"},
        {Title::intercontinental, blue, Corner::blue, Finish::countout, 9.91, 6.61, blue, "IC Title Challenge"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        FinalBell match;
        if (expected.champion != vacant) awardTitle(match.game, zuz, expected.title, match.idAt(expected.champion));
        isAtStake(match.segment, expected.title) = true;

        match.settle(expected.winner, expected.finish);
        EXPECT_EQ(match.game.matchHeat, expected.matchHeat);
        EXPECT_EQ(match.red.heat, expected.redHeat);
        EXPECT_EQ(match.red.history[1].note, expected.redNote);
        EXPECT_EQ(championOf(match.game.fed[zuz], expected.title), match.idAt(expected.championAfter));
        // The title is recorded both with the fed and on the man, and the two must agree after the
        // settlement.
        EXPECT_EQ(holdsTitle(match.blue, expected.title), expected.championAfter == blue);
    }
}

TEST(MatchRating, CompoundsBothTitles) {
    FinalBell match;
    for (const Title title : bothTitles) {
        awardTitle(match.game, zuz, title, match.blue.licenseNo);
        isAtStake(match.segment, title) = true;
    }
    match.settle();
    EXPECT_EQ(match.game.matchHeat, 14.83);
    // The bonus is paid once for each title, one on top of the other: 14.83 x 1.1 x 1.1 = 17.94.
    EXPECT_EQ(match.red.heat, 17.94);
    EXPECT_TRUE(match.red.currentWorld && match.red.currentInter);
    // The history shows the titles as they stood before the match. Blue is marked with both
    // although he has just lost them, and Red, who now has them, is not.
    EXPECT_EQ(match.red.history[1].opponent, "Blue (W)(IC)");
    EXPECT_EQ(match.blue.history[1].opponent, "Red");
    EXPECT_EQ(match.blue.history[1].note, "World & IC Title");
}

TEST(MatchRating, StaysOnItsScale) {
    // The inputs push past both ends of the scale. At 1 a heel is told to wrestle as a babyface,
    // and at 20 a title is at stake on top of perfect ratings. The match must stop at 1 and 20,
    // though a loser's own heat may fall lower, here to 0.05.
    for (const int ability : {1, 20}) {
        FinalBell match;
        for (Wrestler* man : {&match.red, &match.blue}) man->skill = man->workRate = man->charisma = ability;
        match.redCrowdHeat = match.blueCrowdHeat = ability;
        match.red.faceIndex = ability == 1 ? -10 : 10;
        match.blue.faceIndex = -10;
        match.segment.matchWrestler[2].tactics = ability == 1 ? Tactics::babyface : Tactics::heel;
        match.segment.worldTitleMatch = ability == 20;
        match.settle();
        EXPECT_EQ(match.game.matchHeat, ability);
        EXPECT_EQ(match.red.heat, ability);
        EXPECT_EQ(match.blue.heat, ability == 1 ? 0.05 : 20);
    }

    Random random;
    random.script({-1});
    // A roll normally gives back the number drawn, but one below the scale is raised to 1.
    EXPECT_EQ(skillRoll(random, 2), 1);
}

TEST(MatchRating, DrawsOnAFeudAndFeedsIt) {
    FinalBell match;
    Feud& feud = makeRivals(match.game, match.red, match.blue, 12);
    feud.ppvMatches = 2;
    match.game.eventType = EventType::ppv;
    match.settle();
    EXPECT_EQ(match.game.matchHeat, 11.83);
    // The new buzz is halfway between the old one and the match heat, (12 + 11.83) / 2 = 11.915.
    // On a pay-per-view only that counter goes up, from 2 to 3, and the television one stays at 0.
    EXPECT_DOUBLE_EQ(feud.buzz, (12 + 11.83) / 2);
    EXPECT_EQ(feud.ppvMatches, 3);
    EXPECT_EQ(feud.tvSegments, 0);
}

TEST(MatchRating, TakesRivalsWithoutAFeudSlotForStrangers) {
    FinalBell match;
    makeRivals(match.game, match.red, match.blue, 12);
    match.red.currentFeud = match.blue.currentFeud = noFeud;
    match.settle();
    // The same figure as for two men with no history, so being rivals adds nothing unless a feud
    // slot goes with it.
    EXPECT_EQ(match.game.matchHeat, 11.23);
}

TEST(TagRating, JudgesTheLegalMenByTheirTeamsTacticsAndCreditsAllFour) {
    FinalBell match(4);
    match.red.skill = 10;
    match.blue.skill = 8;
    match.red.workRate = 9;
    match.blue.workRate = 7;
    match.blueCrowdHeat = 6;
    // The second members now carry the opposite tactics, but Red still moves up to 6 and Blue down
    // to -7, because the team's tactics are used and not their own.
    std::swap(match.segment.matchWrestler[2].tactics, match.segment.matchWrestler[4].tactics);
    const int partnersFace = match.at(1).faceIndex;

    match.settle();
    EXPECT_EQ(match.game.matchHeat, 9.82);
    // Places 1 and 2 are the winning team and 3 and 4 the losing one. Partners share the heat, but
    // only the legal men change character.
    for (const int place : {1, 2, 3, 4}) EXPECT_EQ(match.at(place).heat, place <= 2 ? 9.82 : 3.6);
    EXPECT_EQ(match.red.faceIndex, 6);
    EXPECT_EQ(match.blue.faceIndex, -7);
    EXPECT_EQ(match.at(1).faceIndex, partnersFace);
}

TEST(TagRating, FeedsOnlyTheFeudsBetweenTheTeams) {
    FinalBell match(4);
    // These two stand on opposite teams, as the partners of the legal men. Their feud ends at the
    // match heat itself, not at the midpoint of about 14.6 that the singles rule would give, and
    // its old buzz of 18 does not raise the rating.
    const Feud& ofPartners = makeRivals(match.game, match.at(1), match.at(3), 18);
    const Feud& withAnAbsentMan = makeRivals(match.game, match.red, match.at(5), 7, FeudSlot{2});
    match.settle();
    EXPECT_EQ(match.game.matchHeat, 11.23);
    EXPECT_EQ(ofPartners.buzz, 11.23);
    EXPECT_EQ(ofPartners.tvSegments, 1);
    EXPECT_EQ(withAnAbsentMan.buzz, 7);
    EXPECT_EQ(withAnAbsentMan.tvSegments, 0);
}

TEST(TagRating, WeighsATitleButNeitherMovesItNorPaysItsBonus) {
    FinalBell match(4);
    awardTitle(match.game, zuz, Title::world, match.blue.licenseNo);
    match.segment.worldTitleMatch = true;
    match.settle();
    EXPECT_EQ(match.game.matchHeat, 13.48);
    // The same title won in a singles match would have given Red 14.83.
    EXPECT_EQ(match.red.heat, 13.48);
    EXPECT_TRUE(match.blue.currentWorld);
}

} // namespace
} // namespace belltime
