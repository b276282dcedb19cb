/*
 * Checks the wording of the agent's and the physio's reports on a wrestler. The tests set his
 * ratings just on either side of a border and look for a phrase that belongs to one verdict, so a
 * moved threshold shows up as the wrong sentence. The draw test needs a whole NewWorld because it
 * compares him with the ranked wrestlers; the others get by with a lone Wrestler.
 */
#include "scripts/calendar/rules/agent_report.h"
#include "scripts/calendar/rules/physio_report.h"
#include "tests/support/new_world.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(AgentReport, MeasuresHisDrawAgainstTheTopTen) {
    NewWorld world;
    GameState& game = world.game;
    // These two heats are the yardstick for the table below: 9 equals the heat of No.10, and 12
    // lies halfway between it and the 15 of No.1. 8.99 is still mid card.
    game.wrestler[game.rankingSlot[1]].heat = 15;
    game.wrestler[game.rankingSlot[10]].heat = 9;
    Wrestler& man = world.at(7, freeAgency);
    const std::pair<double, const char*> cases[] = {
        {0.99, "practically unknown"},
        {1, "not been able to win them over"},
        {2, "a lower-carder"},
        {3, "lower-midcard"},
        {8.99, "well-known mid-carders"},
        {9, "main event performer"},
        {12, "main event of PPV cards."},
    };
    for (const auto& [heat, words] : cases) {
        man.heat = heat;
        EXPECT_THAT(agentSummary(game, man), HasSubstr(words)) << heat;
    }
    // The heats changed above don't move him, since nothing re-sorts the ranking: he is still No.7
    // at a heat of 12.
    EXPECT_THAT(agentSummary(game, man), HasSubstr("ranked as the No.7 free agent in the world"));
    EXPECT_THAT(agentSummary(game, world.at(3)), HasSubstr("ranked at No.3 in our promotion. Based on"));

    // With tenth place empty there is no heat to compare with, and the summary must still come
    // out. A man of another fed is placed in that fed by its name instead of in "our promotion".
    game.rankingSlot[10] = nobody; // as a save file may have it
    EXPECT_THAT(agentSummary(game, world.at(3, ruv)), HasSubstr("ranked at No.3 in the RUV. Based on"));
}

TEST(AgentReport, JudgesLooksAndPersonaByHisRole) {
    using enum Alignment;
    // A face is judged on good looks first: 11 is enough even against a monster rating of 20, but
    // 10 is not. A heel is judged on the monster rating first, with the same border. For a tweener
    // the higher rating decides, and at 5 to 5 the verdict is fear, or dislike for the persona.
    const struct {
        Alignment role;
        int goodLooks, monster, hero, naturalHeel;
        const char* looks;
        const char* persona;
    } cases[] = {
        {face, 11, 20, 10, 11, "him a fan-favourite. Regarding", "rather than making them support him."},
        {face, 10, 11, 11, 20, "monster figure. Regarding", "happy to get behind him."},
        {heel, 20, 11, 10, 10, "physical presence. Regarding", "skin and annoy them."},
        {heel, 11, 10, 11, 10, "fans to support him. Regarding", "support him as a hero."},
        {tweener, 5, 5, 6, 5, "makes fans fear him. Regarding", "than to hate him."},
        {tweener, 6, 5, 5, 5, "than to fear him. Regarding", "more than make them support him."},
    };
    for (const auto& each : cases) {
        Wrestler man;
        man.faceHeel = each.role;
        man.goodLooks = each.goodLooks;
        man.monsterRating = each.monster;
        man.heroRating = each.hero;
        man.naturalHeel = each.naturalHeel;
        // The phrases for looks run on into "Regarding", which ties them to the end of that
        // verdict; the persona has to close the text.
        EXPECT_THAT(agentRole(man), testing::AllOf(HasSubstr(each.looks), EndsWith(each.persona)));
    }
}

TEST(AgentReport, ForeseesByAgeAndDetermination) {
    // At 23 determination plays no part. At 24 and again at 38 the verdict turns between 15 and
    // 16, and at 30 further progress is already unlikely.
    const std::tuple<int, int, const char*> cases[] = {
        {23, 1, "how good he can become."},
        {24, 15, "dedicate himself to improving."},
        {29, 16, "At just 29 years of age, Rex has plenty of opportunity for improvement."},
        {30, 1, "At 30 years of age, Rex isn't likely to see much further improvement on his current skills."},
        {38, 15, "skills are concerned."},
        {38, 16, "the hands of time."},
    };
    Wrestler man;
    man.name = "Rex";
    for (const auto& [age, determination, ending] : cases) {
        man.age = age;
        man.determination = determination;
        EXPECT_THAT(agentFuture(man), EndsWith(ending));
    }
}

TEST(PhysioReport, RatesTheWeeksLostEachYearWithThoseStillToCome) {
    // The rows come in pairs around a border. In the debut year the difference in years is 0, and
    // 6 and 7 weeks must still get different verdicts, so the rate can't be a plain division by
    // that difference.
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 6, 0, "appear that he's pretty bulletproof"},
        {0, 7, 0, "appear that, although he's suffered"},
        {2, 18, 8, "occasional injuries"},
        {2, 20, 8, "a bit of a problem"},
        {2, 76, 0, "a bit injury prone"},
        {2, 77, 0, "an office job!"},
    };
    for (const auto& [years, weeksLost, weeksToCome, verdict] : cases) {
        Wrestler man;
        man.debutYear = Calendar().year - years;
        man.weeksLostToInjuries = weeksLost;
        // Two injuries are open at once, so weeks still to come are present in more than one body
        // part.
        man.injury[BodyPart::head].recoveryWeeks = man.injury[BodyPart::legs].recoveryWeeks = weeksToCome;
        EXPECT_THAT(physioSummary({}, man), HasSubstr(verdict)) << weeksLost;
    }
}

} // namespace
} // namespace belltime
