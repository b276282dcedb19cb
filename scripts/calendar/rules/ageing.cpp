/*
 * Applies the passing of a week to one wrestler: his heat fades, his birthday may shift his
 * abilities, and his injuries heal. Each function changes the wrestler in place, and the last two
 * add to the news queue. News about the player's own wrestlers comes from the staff, while others
 * are reported only if they rank high enough.
 */
#include "scripts/calendar/rules/ageing.h"

#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/rules/wrestler_standing.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr int birthdaysReportedInTop = 20;
constexpr int recoveriesReportedInTop = 10;

struct Change {
    int skill = 0;
    int workRate = 0;
    int determination = 0;
};

// A determined man improves for longer, and declines later.
Change changeOnBirthday(int age, int determination) {
    if (age <= 23) return {1, 1, 1};
    if (age <= 25) return determination > 15 ? Change{1, 1, 1} : Change{1, 0, 0};
    if (age <= 30) return determination > 15 ? Change{1, 1, 0} : Change{};
    if (age <= 37) return {};
    if (age <= 41) return determination >= 13 ? Change{} : Change{-1, -1, 0};
    if (age <= 44) return determination >= 15 ? Change{-1, 0, 0} : Change{-1, -1, -1};
    return {-1, -1, -1};
}

void adjust(int& ability, int change) {
    ability = std::clamp(ability + change, 1, 20);
}

// The share is added first, because clearing the injury also wipes recoveryPerWeek.
void healForAWeek(Injury& injury, double& condition) {
    condition += injury.recoveryPerWeek;
    if (condition > fullCondition - 1) condition = fullCondition; // the weekly shares need not add up exactly
    if (--injury.recoveryWeeks <= 0) injury = {};
}

void reportRecovery(const World& world, const Wrestler& wrestler, NewsQueue& news) {
    if (wrestler.fed == world.playerFed) {
        news.push_back(staffNews(
            world,
            wrestler.name + " has recovered from his recent injury, and is now available for active competition."));
    } else if (wrestler.ranking <= recoveriesReportedInTop) {
        news.push_back(concat("One of the World's most popular wrestlers, ", wrestler.name, " of ",
                              world.fed[wrestler.fed].name,
                              " is itching to get back into action now that he's recovered from his recent injury "
                              "that prevented him from wrestling."));
    }
}

} // namespace

// Heat of 50 drops to 49.5, and the floor of 0.01 keeps it from reaching zero.
void decayHeat(Wrestler& wrestler) {
    wrestler.heat = std::max(roundTo2(wrestler.heat * 0.99), 0.01);
}

void processBirthday(const World& world, Wrestler& wrestler, NewsQueue& news) {
    if (world.month != wrestler.birthMonth || world.week != wrestler.birthWeek) return;

    ++wrestler.age;
    const Change change = changeOnBirthday(wrestler.age, wrestler.determination);
    adjust(wrestler.skill, change.skill);
    adjust(wrestler.workRate, change.workRate);
    adjust(wrestler.determination, change.determination);

    const std::string greeting =
        concat(wrestler.name, " celebrates his birthday this week. He's ", wrestler.age, " years old.");
    if (wrestler.fed == world.playerFed) {
        news.push_back(staffNews(world, greeting));
    } else if (wrestler.ranking <= birthdaysReportedInTop) {
        news.push_back(greeting);
    }
}

// Call this only for a wrestler who is injured: it counts a lost week and, once no part is hurt,
// takes one off his fed's injured count without checking that he was in it.
void recoverInjuries(World& world, Wrestler& wrestler, NewsQueue& news) {
    const auto isHurt = [&](BodyPart part) { return isPartInjured(wrestler, part); };
    ++wrestler.weeksLostToInjuries;
    for (const BodyPart part : bodyParts) {
        if (isHurt(part)) healForAWeek(wrestler.injury[part], wrestler.condition[part]);
    }

    wrestler.isInjured = std::any_of(bodyParts.begin(), bodyParts.end(), isHurt);
    // A free agent stops here, so he changes no fed's count and his recovery is not reported.
    if (wrestler.isInjured || wrestler.isFreeAgent()) return;
    --world.fed[wrestler.fed].injuredWrestlers;
    reportRecovery(world, wrestler, news);
}

} // namespace belltime
