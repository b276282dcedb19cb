/*
 * Settles finished matches and checks what they leave behind: match history, career and world
 * records, injuries and the news about them. A case sets up its wrestlers in a FinalBell and calls
 * settle, which takes the winning corner, the finish and a script of random draws. The tests then
 * read the same wrestlers and game. Settling one FinalBell several times builds up a career, which
 * is how streaks, standing records and old injuries come about.
 */
#include "scripts/match/rules/match_records.h"
#include "scripts/shell/rules/world_records.h"
#include "tests/match/rules/final_bell.h"

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MatchHistory, KeepsTheLastFiveMatchesAndAveragesThem) {
    FinalBell match;
    // Each entry is pushed to the front, so 20 ends up as the oldest of the five and drops out
    // when the new match comes in. The average is then (5.62 + 1 + 2 + 3 + 4) / 5 = 3.124, which
    // is kept as 3.12.
    for (const double heat : {20, 4, 3, 2, 1}) match.blue.history.pushFront({.heat = heat, .event = "ZUZ TV"});
    // Red holds this belt but it is not at stake, so it marks his name while the note still says
    // that this was no title match.
    awardTitle(match.game, zuz, Title::intercontinental, match.red.licenseNo);
    match.game.eventType = EventType::ppv;
    match.settle();
    EXPECT_EQ(match.blue.history[1], (MatchHistoryEntry{"Red (IC)", WinLoss::loss, Finish::pinfall, "Non-Title Match",
                                                        1, Month::jan, 2021, 5.62, "ZUZ PPV"}));
    EXPECT_EQ(match.blue.heat, 3.12);
}

TEST(MatchHistory, NamesThePartnerAndTheOtherTeam) {
    FinalBell match(4);
    match.at(1).name = "Rose";
    match.at(3).name = "Navy";
    awardTitle(match.game, zuz, Title::world, match.idAt(3));
    match.settle(Corner::blue);
    // In this tag match Red and Blue are the second men of their teams, and entries 1 and 3 their
    // partners. An opponent's name carries his belt, but a partner's does not: Navy is the
    // champion and the note below still reads "Tag w/ Navy".
    EXPECT_EQ(match.at(1).history[1].opponent, "Navy (W) & Blue");
    EXPECT_EQ(match.at(1).history[1].note, "Tag w/ Red");
    EXPECT_EQ(match.at(1).history[1].winLoss, WinLoss::loss);
    EXPECT_EQ(match.blue.history[1].opponent, "Rose & Red");
    EXPECT_EQ(match.blue.history[1].note, "Tag w/ Navy");
    EXPECT_EQ(match.blue.history[1].winLoss, WinLoss::win);
}

TEST(CareerRecord, MovesMoraleFromTheSecondResultInARowUntilADrawEndsTheStreak) {
    FinalBell match(4);
    Wrestler& winner = match.at(1);
    Wrestler& loser = match.at(3);
    winner.emotionRecord = loser.emotionRecord = 3;
    for (int bout = 0; bout < 3; ++bout) match.settle();
    EXPECT_EQ(winner.winStreak, 3);
    EXPECT_EQ(loser.lossStreak, 3);

    match.settle(Corner::none, Finish::timeLimit);
    // From a morale of 3, the first win changes nothing and the second and third add a point each,
    // which gives 5. The draw clears the streak but takes no morale back. The loser goes the same
    // way down to 1.
    EXPECT_THAT((std::vector{winner.wins, winner.draws, winner.winStreak, winner.emotionRecord}),
                ElementsAre(3, 1, 0, 5));
    EXPECT_THAT((std::vector{loser.losses, loser.draws, loser.lossStreak, loser.emotionRecord}),
                ElementsAre(3, 1, 0, 1));
    EXPECT_EQ(loser.history[1].winLoss, WinLoss::draw);
    EXPECT_EQ(match.game.worldRecord[Record::mostMatches].holder, winner.name); // the first to reach the total
    EXPECT_EQ(match.game.worldRecord[Record::mostWins].holder, "Vacant");       // these were not singles matches
}

TEST(CareerRecord, EndsAStreakAtTheOppositeResult) {
    FinalBell match;
    match.red.lossStreak = match.blue.winStreak = 4;
    match.settle(Corner::red);
    EXPECT_THAT((std::vector{match.red.winStreak, match.red.lossStreak}), ElementsAre(1, 0));
    EXPECT_THAT((std::vector{match.blue.winStreak, match.blue.lossStreak}), ElementsAre(0, 1));
}

TEST(WorldRecords, AreSetQuietlyAndBrokenInTheNews) {
    FinalBell match;
    // Red's wins go from 5 to 6 and then 7 while his streak only reaches 2, and Blue's defeats go
    // from 20 to 22. A total mistaken for a streak would therefore show up in the news below.
    match.red.wins = 5; // so that a streak and a total differ
    match.blue.losses = 20;
    match.settle();
    EXPECT_THAT(match.game.dailyNewsTransfer, IsEmpty());

    // The first settlement filled the vacant records in January. The news must quote that date,
    // although the records themselves are moved to March once they are broken.
    match.game.month = Month::mar;
    match.red.emotionRecord = 1;
    match.blue.emotionRecord = 4;
    match.settle();
    const std::string since = ", which has stood since Week 1 of Jan 2021!";
    EXPECT_THAT(
        match.game.dailyNewsTransfer,
        ElementsAre("With a total of 7 wins, Red has broken the record for most singles wins by a wrestler" + since,
                    "With a total of 22 defeats, Blue has broken the record for most singles losses by a wrestler" +
                        since,
                    "By taking part in 7 matches without suffering a single defeat, Red has broken the record for "
                    "longest undefeated streak" +
                        since,
                    "By winning 2 matches in a row, Red has broken the record for longest win streak" + since,
                    "By losing 2 matches in a row, Blue has broken the record for longest losing streak" + since));
    // Both morale values move further than one point for a second result in a row. Red gains 4 in
    // a match where he also breaks three records, and Blue loses 3 where he breaks two.
    EXPECT_EQ(match.red.emotionRecord, 5);
    EXPECT_EQ(match.blue.emotionRecord, 1);
    EXPECT_EQ(match.game.worldRecord[Record::mostWins].month, Month::mar);
}

TEST(WorldRecords, ADrawExtendsOnlyAnUnbeatenRun) {
    FinalBell match;
    // The mark to beat is 5. Blue's 4 wins and a draw only equal it, so the holder stays, and the
    // second draw makes 6 and takes it. Red's 30 wins count for nothing here because of his one
    // defeat.
    challengeRecord(match.game, Record::mostWithoutDefeat, match.at(9), 5);
    match.red.wins = 30;
    match.red.losses = 1;
    match.blue.wins = 4;
    const WorldRecord& record = match.game.worldRecord[Record::mostWithoutDefeat];
    match.settle(Corner::none, Finish::timeLimit);
    EXPECT_EQ(record.holder, match.at(9).name);
    match.settle(Corner::none, Finish::timeLimit);
    EXPECT_EQ(record.holder, "Blue");
    EXPECT_EQ(record.record, 6);
    EXPECT_EQ(match.game.worldRecord[Record::mostWins].holder, "Vacant");
}

TEST(WorldRecords, CountAgesToTheWeek) {
    const Wrestler man{.birthMonth = Month::jun, .birthWeek = 3, .birthYear = 1986};
    // An age is given in years, months and weeks, with four weeks to a month. From week 3 of June
    // to week 2 of March is nine months less one week, so 8 months and 3 weeks.
    EXPECT_EQ(ageOnDate(man, {.week = 2, .month = Month::mar}), (Age{34, 8, 3}));
    EXPECT_EQ(ageOnDate(man, {.week = 1, .month = Month::jun}), (Age{34, 11, 2}));
    EXPECT_EQ(ageOnDate(man, {.week = 3, .month = Month::jun}), (Age{35, 0, 0}));

    for (const int bluesWeek : {1, 2, 3}) {
        FinalBell match;
        match.red.birthYear = match.blue.birthYear = 1990;
        match.red.birthMonth = match.blue.birthMonth = Month::may;
        match.red.birthWeek = 2;
        match.blue.birthWeek = bluesWeek;
        match.settle(Corner::blue);
        // Blue wins these matches, yet Red holds both records when they were born in the same
        // week. To equal an age is not enough to take the record.
        EXPECT_EQ(match.game.worldRecord[Record::oldest].holder, bluesWeek == 1 ? "Blue" : "Red");
        EXPECT_EQ(match.game.worldRecord[Record::youngest].holder, bluesWeek == 3 ? "Blue" : "Red");
    }
}

// With a proneness of 40, a condition of -60 is still within the limit and takes no draw. At -61
// one is drawn, and 41 spares him where 40 would not. What he suffers depends on the excess: -260
// is 200 beyond the limit and gives a concussion, while -260.5 already breaks his nose.
TEST(Injuries, GrowWithThePunishmentBeyondAMansLimit) {
    const struct {
        double condition;
        std::vector<int> draws;
        std::string_view injury;
    } cases[] = {
        {-60, {}, uninjured},           {-61, {41}, uninjured},       {-260, {40}, "a concussion"},
        {-260.5, {1}, "a broken nose"}, {-3060, {1}, "a broken jaw"}, {-5060, {1}, "a fractured skull"},
        {-5061, {1}, "a broken neck"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.condition);
        FinalBell match;
        match.blue.injuryProneness = 40;
        match.blue.condition[BodyPart::head] = expected.condition;
        match.blue.energy = 3;
        match.settle(Corner::red, Finish::pinfall, expected.draws);
        EXPECT_EQ(match.blue.injury[BodyPart::head].name, expected.injury);
        EXPECT_EQ(match.blue.isInjured, expected.injury != uninjured);
        // An injured part starts again from 0 and an unhurt one from full condition, whatever the
        // match did to it. Energy is restored in both cases.
        EXPECT_EQ(match.blue.condition[BodyPart::head], match.blue.isInjured ? 0 : fullCondition);
        EXPECT_EQ(match.blue.energy, fullEnergy);
    }
}

TEST(Injuries, AreReportedToWhoeverWouldHearOfThem) {
    const std::string atRingside =
        "Blue suffered a concussion during tonight's match. He's expected to need 2 weeks away from the ring for it to "
        "heal.";
    const std::string fromStaff = "<ZUZ Staff> Blue suffered a concussion during his match at last night's event. It's "
                                  "expected to need 2 weeks to heal, during which time he'll be unable to wrestle.";
    const std::string inThePapers =
        "One of the World's most popular wrestlers, Blue suffered a concussion during a match at last night's Ruza "
        "Dezo Viruderod event. Doctors say it will need at least 2 weeks to heal, during which time he will be out of "
        "action.";
    // A player at the event hears of it the same night. One who stays away hears from his staff
    // the next day, provided it is his own fed. The papers report it in either case, but only for
    // the top ten: rank 10 gets in and 11 does not.
    const struct {
        bool attends;
        FedId playerFed;
        int ranking;
        NewsQueue tonight, tomorrow;
    } cases[] = {
        {true, zuz, 11, {atRingside}, {}},
        {true, ruv, 10, {atRingside}, {inThePapers}},
        {false, zuz, 1, {}, {fromStaff, inThePapers}},
        {false, ruv, none, {}, {}},
    };
    for (const auto& expected : cases) {
        FinalBell match;
        match.game.attendEvent = expected.attends;
        match.game.playerFed = expected.playerFed;
        // This item is in none of the expected queues, so settling has to empty the queue of the
        // night before it reports.
        match.game.matchNewsTransfer = {"Old news"};
        match.blue.ranking = expected.ranking;
        match.blue.condition[BodyPart::head] = -100;
        match.settle(Corner::red, Finish::pinfall, {1});
        EXPECT_EQ(match.game.matchNewsTransfer, expected.tonight);
        EXPECT_EQ(match.game.dailyNewsTransfer, expected.tomorrow);
    }
}

TEST(Injuries, CountAManOnceForHisFedHoweverOftenHeIsHurt) {
    for (const int participants : {2, 4}) {
        FinalBell match(participants);
        Wrestler& man = match.at(1);
        man.condition[BodyPart::head] = man.condition[BodyPart::legs] = -100;
        // Two parts are hurt, so two draws are scripted. The second match needs just one, for the
        // arms, because the parts already injured are back at 0.
        match.settle(Corner::red, Finish::pinfall, {1, 1});
        man.condition[BodyPart::arms] = -100;
        match.settle(Corner::red, Finish::pinfall, {1});
        EXPECT_EQ(man.totalInjuries, 3);
        EXPECT_EQ(match.game.fed[zuz].injuredWrestlers, 1);
    }
}

// A broken nose outlasts a concussion (-100) and is not replaced by a second broken nose (-500).
// Only the fractured skull takes its place, so five matches count as two injuries. An injury that
// changes nothing is not reported either.
TEST(Injuries, ThatAManCarriesIntoAMatchGiveWayOnlyToLongerOnes) {
    FinalBell match;
    const auto wrestleWithHeadAt = [&](double condition, const std::vector<int>& draws) {
        match.red.condition[BodyPart::head] = condition;
        match.settle(Corner::red, Finish::pinfall, draws);
        EXPECT_EQ(match.red.condition[BodyPart::head], 0);
        return match.red.injury[BodyPart::head].name;
    };
    match.red.injuryProneness = 50;
    EXPECT_EQ(wrestleWithHeadAt(-500, {1}), "a broken nose");
    EXPECT_EQ(wrestleWithHeadAt(-10, {}), "a broken nose");
    EXPECT_EQ(wrestleWithHeadAt(-100, {1}), "a broken nose");
    EXPECT_EQ(wrestleWithHeadAt(-500, {1}), "a broken nose");
    EXPECT_THAT(match.game.matchNewsTransfer, IsEmpty());
    EXPECT_EQ(wrestleWithHeadAt(-4000, {1}), "a fractured skull");
    EXPECT_EQ(match.red.totalInjuries, 2);
}

} // namespace
} // namespace belltime
