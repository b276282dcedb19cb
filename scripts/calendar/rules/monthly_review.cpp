/*
 * Turns a fed's latest results into a salary cap and a kind of wrestler to look for. Profit and
 * cash set the cap, and a count of the uninjured men by heat shows which tier is lacking. A roster
 * too small for a PPV can then override both. Each fed goes through the same steps, but only the
 * player's gets the advice as news.
 */
#include "scripts/calendar/rules/monthly_review.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/day_dispatch.h"
#include "scripts/shell/rules/numbers.h"
#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr Money lowestCap = 1000;
constexpr Money shortHandedCap = 30000;

// The highest step stands first, as the lookup stops at the first one that the heat is above: 14
// makes a main eventer, 9 a mid-carder and 5 neither.
constexpr Step<int Fed::*> tierByHeat[] = {{12, &Fed::mainEventers}, {7, &Fed::midCarders}};

Money earnedSalaryCap(const Fed& fed) {
    // A loss lowers the cap, but a debt adds nothing to it. A result of -20000 with 500000 in cash
    // gives -2000 + 5000 = 3000, and a sum under 1000 is raised to `lowestCap`.
    const Money fromResult = roundToDollars(static_cast<double>(monthsResult(fed)) * 0.1);
    const Money fromCash = fed.cash > 0 ? roundToDollars(static_cast<double>(fed.cash) * 0.01) : 0;
    return std::max(fromResult + fromCash, lowestCap);
}

void countTiers(const World& world, Fed& fed) {
    fed.mainEventers = fed.midCarders = fed.lowerCarders = 0;
    for (const WrestlerId id : blockOf(world, fed.index)) {
        const Wrestler& wrestler = world.wrestler[id];
        // The lookup gives the counter to raise, which is `lowerCarders` when the heat is above
        // neither step.
        if (!wrestler.isInjured) ++(fed.*firstAbove(tierByHeat, wrestler.heat, &Fed::lowerCarders));
    }
}

// A balanced roster has two mid-carders for each main eventer and for each lower-carder.
Tier lackingTier(const Fed& fed) {
    // The order of the tests matters. Counts of 2, 6 and 3 lack main eventers, since 4 < 6 and 2 <
    // 3; counts of 3, 6 and 3 pass all three tests and lack nothing; an empty roster lacks
    // mid-carders.
    if (fed.mainEventers * 2 < fed.midCarders && fed.mainEventers < fed.lowerCarders) return Tier::main;
    if (fed.midCarders <= fed.mainEventers && fed.midCarders <= fed.lowerCarders * 2) return Tier::mid;
    return fed.lowerCarders * 2 < fed.midCarders ? Tier::lower : Tier::none;
}

std::string shortageAdvice(Tier lacking) {
    return concat("An analysis of our current roster shows that we are lacking in ", lacking,
                  lacking == Tier::main ? " event" : " card",
                  " talent, so we should try hiring some, if we haven't already.");
}

std::string shortHandedAdvice(const Fed& fed) {
    return concat("Since we only have ", fed.wrestlers, " on our roster, with ", fed.pendingWrestlers,
                  " wrestlers lined up to join, and this is not enough to put on our PPV shows, the executives are "
                  "allowing us to hire some new talent up to a total of ",
                  fed.salaryCap, " per month.");
}

} // namespace

Money monthsTvProfit(const Fed& fed) {
    Money profit = 0;
    for (const EventHistoryEntry& event : fed.eventHistory.slice(1, weeksInMonth)) profit += event.profit;
    return profit;
}

Money monthsPpvProfit(const Fed& fed) {
    return fed.ppvHistory[1].profit;
}

Money monthsResult(const Fed& fed) {
    return monthsTvProfit(fed) + monthsPpvProfit(fed) - fed.monthlyWagesPaid;
}

void reviewFedRoster(const World& world, Fed& fed, NewsQueue& news) {
    const auto advise = [&](const std::string& advice) {
        if (fed.index == world.playerFed) news.push_back(staffNews(world, advice));
    };
    fed.monthHirings = 0;
    fed.salaryCap = earnedSalaryCap(fed);

    countTiers(world, fed);
    const Tier lacking = lackingTier(fed);
    if (lacking != Tier::none) advise(shortageAdvice(lacking));

    const bool isShortHanded = fitWrestlers(fed) + fed.pendingWrestlers < fitNeededForPpv;
    // A short-handed fed, like a balanced one, looks for `Tier::lower`, whatever tier the counts
    // show to be lacking.
    fed.skillShortage = isShortHanded || lacking == Tier::none ? Tier::lower : lacking;
    if (isShortHanded && fed.salaryCap < shortHandedCap) {
        // Set before the advice is worded, because the text quotes the cap. An earned cap of 30000
        // or more stays as it is and brings no such news.
        fed.salaryCap = shortHandedCap;
        advise(shortHandedAdvice(fed));
    }
}

} // namespace belltime
