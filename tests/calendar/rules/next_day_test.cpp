/*
 * Checks the rules that carry the game from one day to the next, first one at a time and then
 * together over years of play. The Monday and monthly tests plant a few values in a fresh
 * NewWorld, run the rule and read back the fed's fields, and for the reviews the queued news as
 * well. The long run alternates stirThingsUp with runDailyUpdate and relies on brokenInvariants to
 * spot inconsistent data. The last test therefore damages worlds on purpose, to show that this
 * checker reacts.
 */
#include "scripts/calendar/rules/next_day.h"

#include "scripts/calendar/rules/monday_tasks.h"
#include "scripts/calendar/rules/monthly_review.h"
#include "scripts/calendar/rules/negotiation.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/dates.h"
#include "tests/support/invariants.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

#include <set>

namespace belltime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A week here has four days, Mon, Thu, Sat and Sun, and a month has four weeks. So 4 steps make a
// week, 16 a month and 16 * 12 = 192 a year. The steps recorded are those around a turn: 1 to 4
// for the week, 16 for the month, 191 and 192 for New Year.
TEST(AdvanceDate, GoesThroughTheWeekTheMonthAndTheYear) {
    Calendar today;
    std::vector<std::string> dates;
    for (int day = 1; day <= 192; ++day) {
        advanceDate(today);
        if (day <= 4 || day == 16 || day >= 191) dates.push_back(dateLine(today));
    }
    EXPECT_THAT(dates, ElementsAre("Thu Wk 1 Jan 2021", "Sat Wk 1 Jan 2021", "Sun Wk 1 Jan 2021", "Mon Wk 2 Jan 2021",
                                   "Mon Wk 1 Feb 2021", "Sun Wk 4 Dec 2021", "Mon Wk 1 Jan 2022"));
}

TEST(MondayTasks, PayAndCoolOnlyTheFedWhosePpvWasYesterday) {
    for (const auto& [week, payer] : {std::pair{1, zuz}, {2, noFed}, {3, zaz}, {4, ruv}}) {
        NewWorld world;
        world.game.week = week;
        world.game.month = Month::mar;
        for (Fed& fed : world.game.fed) {
            fed.cash = 0;
            fed.feud[FeudSlot{1}] = {.buzz = 10, .active = true};
            fed.feud[FeudSlot{2}] = {.buzz = 1.05, .active = true};
        }
        NewsQueue news;
        runMondayTasks(world.game, news);

        for (const Fed& fed : world.game.fed) {
            const bool pays = fed.index == payer;
            EXPECT_EQ(fed.cash, pays ? -fed.monthlyWages : 0) << week;
            EXPECT_EQ(fed.wrestlersPaid, pays ? 30 : 0) << week;
            // Week 1 also closes the month before, here February. zuz is paid in that same run and
            // its 30 men already appear in February's figure, so wages have to be paid before the
            // month is archived.
            EXPECT_EQ(fed.rosterSizeMonth[Month::feb], week == 1 && pays ? 30 : 0) << week; // on Past Finances
            // An active feud grows a week older in every fed, but buzz drops only where wages were
            // paid, from 10 to 9. In slot 2 the drop from 1.05 stops at 1, and the unused slot 3
            // has to stay a default Feud, without ageing.
            EXPECT_EQ(fed.feud[FeudSlot{1}], (Feud{.buzz = pays ? 9.0 : 10.0, .weeks = 1, .active = true}));
            EXPECT_EQ(fed.feud[FeudSlot{2}].buzz, pays ? 1 : 1.05);
            EXPECT_EQ(fed.feud[FeudSlot{3}], Feud{});
        }
    }
}

TEST(MondayTasks, ArchiveTheMonthAndRollTheYear) {
    NewWorld world;
    Fed& fed = world.game.fed[ruv];
    // The history entries share one profit, so the archived sums reveal how many of them count:
    // 400 means four TV events and 5000 a single PPV. The month's total is then 400 + 5000 - 2000
    // in wages = 3400.
    for (EventHistoryEntry& event : fed.eventHistory) event.profit = 100;
    for (PpvHistoryEntry& ppv : fed.ppvHistory) ppv.profit = 5000;
    fed.monthlyWagesPaid = 2000;
    fed.wrestlersPaid = 27;
    NewsQueue news;

    world.game.month = Month::dec;
    runMondayTasks(world.game, news);
    EXPECT_EQ(fed.tvEventProfitMonth[Month::nov], 400);
    EXPECT_EQ(fed.ppvProfitMonth[Month::nov], 5000);
    EXPECT_EQ(fed.wageBillMonth[Month::nov], 2000);
    EXPECT_EQ(fed.rosterSizeMonth[Month::nov], 27);
    EXPECT_EQ(fed.totalProfitMonth[Month::nov], 3400);

    // This run closes December from the same histories and adds another 3400, so the year comes to
    // 6800. That sum moves to the past year, and the running total and the monthly tables start
    // again from zero.
    world.game.month = Month::jan;
    runMondayTasks(world.game, news);
    EXPECT_EQ(fed.totalYearProfitPast, 6800);
    EXPECT_EQ(fed.totalYearProfit, 0);
    for (const auto& months : {fed.tvEventProfitMonth, fed.ppvProfitMonth, fed.wageBillMonth, fed.totalProfitMonth}) {
        EXPECT_EQ(months, ByMonth<Money>{});
    }
    EXPECT_EQ(fed.rosterSizeMonth, ByMonth<int>{});
}

// With 16 men fit the cap bottoms out at 1000, with 15 at 30000. A profit yields a tenth of
// itself, rounded: 200005 gives 20001 however deep the bank is in the red. Money in the bank can
// make up for a loss: 10000000 lifts the cap to 50000 after the same -500000.
TEST(MonthlyReview, SetsTheCapFromTheResultAndTheBank) {
    const struct {
        Money result, cash;
        int fit;
        Money cap;
    } cases[] = {
        {-500000, 0, 16, 1000},  {-500000, 10000000, 16, 50000}, {200005, -9000000, 16, 20001},
        {-500000, 0, 15, 30000}, {400000, 0, 15, 40000},
    };
    for (const auto& each : cases) {
        NewWorld world;
        Fed& fed = world.game.fed[zuz];
        fed.monthlyWagesPaid = 700000;
        // The review takes the wages off the profit, so they are added back here: a result of
        // -500000 needs a PPV profit of 200000.
        fed.ppvHistory[1].profit = each.result + 700000;
        fed.cash = each.cash;
        fed.monthHirings = 2;
        leaveFit(world.game, zuz, each.fit);
        NewsQueue news;
        reviewFedRoster(world.game, fed, news);

        EXPECT_EQ(fed.salaryCap, each.cap);
        EXPECT_EQ(fed.monthHirings, 0);
        // testing::Value turns the match into a bool, so one comparison checks that the advice is
        // there at a cap of 30000 and absent at the others.
        EXPECT_EQ(testing::Value(news, testing::Contains(HasSubstr("up to a total of 30000 per month."))),
                  each.cap == 30000);
    }
}

TEST(MonthlyReview, NamesTheTierThatTheFitRosterLacks) {
    // The second row has few mid carders and few lower carders, and the mid card is named first.
    // The fourth row lacks nothing yet still stores Tier::lower, so the field alone doesn't tell a
    // shortage from a balanced roster; the news does.
    const struct {
        int main, mid, lower;
        Tier shortage;
        const char* advice;
    } cases[] = {
        {4, 9, 5, Tier::main, "<ZUZ Staff> An analysis of our current roster shows that we are lacking in main event"},
        {8, 8, 4, Tier::mid, "lacking in mid card talent"},
        {5, 9, 4, Tier::lower, "lacking in lower card talent"},
        {5, 10, 5, Tier::lower, nullptr},
        {0, 0, 0, Tier::lower, "lacking in mid card talent"},
    };
    for (const auto& each : cases) {
        NewWorld world;
        const int fit = each.main + each.mid + each.lower;
        for (int place = 1; place <= fit; ++place) {
            // A main eventer needs more than 12 heat: 12.01 counts as one, while exactly 12 is
            // still mid card.
            world.at(place).heat = place <= each.main ? 12.01 : place <= each.main + each.mid ? 12 : 7;
        }
        leaveFit(world.game, zuz, fit);
        NewsQueue news;
        // Another fed goes first on the same queue: its review must stay silent, and what is found
        // afterwards can only be about zuz.
        reviewFedRoster(world.game, world.game.fed[ruv], news);
        EXPECT_THAT(news, IsEmpty());
        reviewFedRoster(world.game, world.game.fed[zuz], news);

        EXPECT_EQ(world.game.fed[zuz].skillShortage, each.shortage);
        if (each.advice == nullptr) {
            EXPECT_THAT(news, IsEmpty());
        } else {
            EXPECT_THAT(news, ElementsAre(HasSubstr(each.advice)));
        }
    }
}

// In place of the shows: money comes in, somebody gets hurt, and the player signs whoever will have him.
void stirThingsUp(NewWorld& world) {
    GameState& game = world.game;
    for (Fed& fed : game.fed) fed.cash = 50'000'000;

    const WrestlerId id{world.random.between(1, totalWrestlers)};
    Wrestler& wrestler = game.wrestler[id];
    // A man already hurt is passed over, or his fed would count him twice in injuredWrestlers.
    // Free agents have no fed whose count could be raised. The injury heals fully in its time: 40
    // weeks at 2.5 a week make 100.
    if (!wrestler.isInjured && !wrestler.isFreeAgent()) {
        wrestler.isInjured = true;
        wrestler.injury[BodyPart::arms] = {"a broken arm", 40, 2.5};
        ++game.fed[wrestler.fed].injuredWrestlers;
    }
    if (isOpenToOffer(wrestler) && hasPlaceFor(game.fed[zuz], wrestler)) {
        Negotiation talks(game, id);
        if (talks.answer().isAccepted) talks.sign();
    }
}

TEST(DailyUpdateRules, KeepTheWorldSoundForYears) {
    NewWorld world;
    std::set<std::string> founders;
    for (const Wrestler& wrestler : world.game.wrestler) founders.insert(wrestler.name);

    // Six game years are about 1150 updates. The check runs after each of them and ASSERT stops at
    // the first bad day, so the printed date is the day the damage arose.
    while (world.game.year < 2027) {
        stirThingsUp(world);
        runDailyUpdate(world.game, world.random);
        ASSERT_THAT(brokenInvariants(world.game), IsEmpty()) << dateLine(world.game);
    }
    std::set<std::string> names;
    for (const Wrestler& wrestler : world.game.wrestler) names.insert(wrestler.name);
    // A full set means no two wrestlers share a name, and a set unlike the founders' means rookies
    // did replace retired men during the run.
    EXPECT_EQ(names.size(), totalWrestlers);
    EXPECT_NE(names, founders);
    for (const Fed& fed : world.game.fed) EXPECT_GE(fed.wrestlers, 30) << fed.shortName;
}

TEST(Invariants, NoticeEachKindOfDamage) {
    // Each entry changes one fact and leaves alone the data that has to agree with it. For
    // instance, isInjured is set without an injury and without raising the fed's injuredWrestlers,
    // which stirThingsUp does together.
    const std::function<void(NewWorld&)> damages[] = {
        [](NewWorld& world) { std::swap(world.game.fedRankingSlot[3], world.game.fedRankingSlot[4]); },
        [](NewWorld& world) { world.game.fedRankingSlot[40] = world.idAt(1); },
        [](NewWorld& world) { world.at(2).promiseWage += 1; },
        [](NewWorld& world) { world.at(2).isInjured = true; },
        [](NewWorld& world) { world.at(2).nextContractFed = ruv; },
        [](NewWorld& world) { world.at(2).currentWorld = true; },
        [](NewWorld& world) { world.at(2).rival = world.idAt(3); },
        [](NewWorld& world) { world.game.fed[zaz].feud[FeudSlot{8}].active = true; },
    };
    for (const auto& damage : damages) {
        NewWorld world;
        damage(world);
        // The loop variable is a reference, so its distance from the start of the array is the
        // index of the damage that went unnoticed.
        EXPECT_THAT(brokenInvariants(world.game), testing::Not(IsEmpty())) << &damage - damages;
    }
}

} // namespace
} // namespace belltime
