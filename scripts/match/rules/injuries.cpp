/*
 * Closes a wrestler's match by rolling for an injury to each body part and then resetting his
 * condition and energy. checkInjuries drives the rest: a roll that yields a longer injury than the
 * one he has goes to injure, which records it on the man and his fed and has reportInjury spread
 * the news.
 */
#include "scripts/match/rules/injuries.h"

#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr Step<int> levelBySeverity[] = {{200, 1}, {2000, 2}, {3000, 3}, {5000, 4}};

// Null for a part that came through the match.
const InjuryLevel* rollInjury(const GameState& game, Random& random, const Wrestler& wrestler, BodyPart part) {
    const double limit = wrestler.injuryProneness - 100;
    // Only a condition below the limit counts. A proneness of 70 sets the limit at -30, so a
    // condition of -1000 gives a severity of 970, while -20 gives no injury.
    const double severity = limit - wrestler.condition[part];
    // The percent roll makes proneness count twice, once in the limit and once in the chance.
    if (severity <= 0 || random.between(1, 100) > wrestler.injuryProneness) return nullptr;
    return &game.injuryData[part].level[firstAtMost(levelBySeverity, severity, 5)];
}

void reportInjury(GameState& game, const Wrestler& wrestler, const InjuryLevel& injury) {
    const std::string suffered = concat(wrestler.name, " suffered ", injury.name);
    const int weeks = injury.recoveryWeeks;
    // At most one of these two reports is sent, but a man ranked 10 or better gets the general
    // news below as well.
    if (game.attendEvent) {
        game.matchNewsTransfer.push_back(concat(suffered, " during tonight's match. He's expected to need ", weeks,
                                                " weeks away from the ring for it to heal."));
    } else if (wrestler.fed == game.playerFed) {
        game.dailyNewsTransfer.push_back(
            staffNews(game, concat(suffered, " during his match at last night's event. It's expected to need ", weeks,
                                   " weeks to heal, during which time he'll be unable to wrestle.")));
    }
    if (wrestler.ranking <= 10) {
        game.dailyNewsTransfer.push_back(concat("One of the World's most popular wrestlers, ", suffered,
                                                " during a match at last night's ", game.fed[wrestler.fed].name,
                                                " event. Doctors say it will need at least ", weeks,
                                                " weeks to heal, during which time he will be out of action."));
    }
}

void injure(GameState& game, Wrestler& wrestler, BodyPart part, const InjuryLevel& injury) {
    // Tested before the flag is set, so that the fed counts injured men and not injuries.
    if (!wrestler.isInjured) ++game.fed[wrestler.fed].injuredWrestlers;
    wrestler.isInjured = true;
    ++wrestler.totalInjuries;
    wrestler.injury[part] = {std::string(injury.name), injury.recoveryWeeks, injury.recoveryPerWeek()};
    reportInjury(game, wrestler, injury);
}

// Full for a sound part, nothing for a fresh injury, and for an older one as much as has healed.
double restingCondition(const Injury& injury) {
    return std::max(0.0, roundTo2(fullCondition - injury.recoveryWeeks * injury.recoveryPerWeek));
}

} // namespace

void checkInjuries(GameState& game, Random& random, Wrestler& wrestler) {
    for (const BodyPart part : bodyParts) {
        // A man who wrestles hurt keeps the injury that he came with, unless the new one takes longer to heal.
        const InjuryLevel* injury = rollInjury(game, random, wrestler, part);
        if (injury != nullptr && injury->recoveryWeeks > wrestler.injury[part].recoveryWeeks) {
            injure(game, wrestler, part, *injury);
        }
        // Comes after the roll, which needs the condition as the match left it, and runs for a
        // part without a new injury too.
        wrestler.condition[part] = restingCondition(wrestler.injury[part]);
    }
    wrestler.energy = fullEnergy;
}

} // namespace belltime
