/*
 * Counts a wrestler's contract down by a month when his fed has its pay day, and acts on the last
 * two steps. With one month left he decides whether he is happy, and with none left he renews,
 * moves to the fed he has signed with, or becomes a free agent. The mood settled in the last month
 * is read again at the end, for the farewell and for any grudge. A departure is reported first,
 * then undone from the old fed, and only then is he placed anew.
 */
#include "scripts/calendar/rules/contract_countdown.h"

#include "scripts/calendar/rules/departures.h"
#include "scripts/calendar/rules/monday_tasks.h"
#include "scripts/calendar/rules/profile_wording.h"
#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/rules/wording.h"

#include <utility>

namespace belltime {
namespace {

constexpr std::string_view grievance =
    "He's unhappy with the way he's been treated here and said that he doesn't want anything more to do with our fed.";

std::string lastMonthNews(const World& world, const Wrestler& wrestler) {
    if (wrestler.fed != world.playerFed) {
        return concat(nameAndRank(world, wrestler), ", has entered the last month of his contract. He is now free to "
                                                    "consider contracts from other organisations.");
    }
    constexpr std::string_view interest =
        "He said he might be interested in signing a new contract with us if we approach him soon enough.";
    return staffNews(world, concat(wrestler.name, " has entered the last month of his contract with us. ",
                                   wrestler.happyWithFed ? interest : grievance));
}

// All that he asks is whether he has had the title shot that he was promised.
void enterLastMonth(const World& world, Wrestler& wrestler, NewsQueue& news) {
    // This relies on the order of the titles: a shot at a higher one also fulfils the promise of a
    // lower one.
    wrestler.happyWithFed = wrestler.contractTitle >= wrestler.promiseTitle;
    wrestler.emotionFed = wrestler.happyWithFed ? bestMorale : 0;
    if (wrestler.fed == world.playerFed) wrestler.happyWithPlayer = wrestler.happyWithFed;
    news.push_back(lastMonthNews(world, wrestler));
}

// How the sentence about the end of his contract goes on.
std::string farewell(const World& world, const Wrestler& wrestler) {
    // Each ending brings its own punctuation, because reportDeparture adds it directly after the
    // word "contract" or "us".
    if (hasNextContract(wrestler)) {
        return concat(", and has now left to join the ", world.fed[wrestler.nextContractFed].shortName, ".");
    }
    if (wrestler.fed != world.playerFed) {
        return " and has been released. He will now fight as a free agent until he finds another organisation to sign "
               "him.";
    }
    constexpr std::string_view interest =
        "He said he might be interested in signing a new contract with us again some time in the future though.";
    return concat(". ", wrestler.happyWithFed ? interest : grievance);
}

// The staff spell "will" in full only when an unhappy World Champion walks out.
std::string vacancyNews(const World& world, const Wrestler& wrestler, Title title) {
    const bool isSpeltInFull = title == Title::world && !hasNextContract(wrestler) && !wrestler.happyWithFed;
    return staffNews(world, concat(wrestler.name, " was our reigning ", title, " Champion, so that title ",
                                   isSpeltInFull ? "will" : "wil", " now become vacant."));
}

// Has to run before leaveFed, which vacates the titles that are looked up here.
void reportDeparture(const World& world, const Wrestler& wrestler, NewsQueue& news) {
    const std::string ending = farewell(world, wrestler);
    if (wrestler.fed != world.playerFed) {
        news.push_back(concat(nameAndRank(world, wrestler), ", has reached the end of his contract", ending));
        return;
    }
    news.push_back(staffNews(world, concat(wrestler.name, " has reached the end of his contract with us", ending)));
    for (const Title title : bothTitles) {
        if (holdsTitle(wrestler, title)) news.push_back(vacancyNews(world, wrestler, title));
    }
}

// Clears him out of the old fed's books but leaves wrestler.fed as it is, for moveToNextFed or
// release to deal with. It needs the old promiseWage and happyWithFed, so it must come before
// either of them.
void leaveFed(World& world, Wrestler& wrestler) {
    Fed& fed = world.fed[wrestler.fed];
    removeFromBlock(world, fed.index, wrestler.licenseNo);
    fed.monthlyWages -= wrestler.promiseWage;
    if (wrestler.isInjured) --fed.injuredWrestlers;

    // Leaving happily also wipes out an older grudge against another fed.
    wrestler.unhappyPastFed = wrestler.happyWithFed ? noFed : fed.index;
    if (wrestler.currentFeud != noFeud) {
        endFeud(world, fed.index, wrestler.currentFeud, wrestler.licenseNo, wrestler.rival);
    }
    vacateTitles(wrestler, fed);
}

void release(World& world, Wrestler& wrestler) {
    // A grudge against the player lasts until some other fed lets him go.
    if (wrestler.fed != world.playerFed) wrestler.happyWithPlayer = true;
    wrestler.happyWithFed = true;
    wrestler.fed = freeAgency;
    appendToBlock(world, freeAgency, wrestler.licenseNo);
    freeAgentContractState(wrestler);
    wrestler.promiseMonths = none;
}

// Hands over the agreed terms and empties their fields in the same step, so they cannot be taken
// up twice. Whoever needs nextContractFed or the next wage must read it before calling this.
ContractTerms takeUpNextContract(Wrestler& wrestler) {
    wrestler.nextContractFed = freeAgency;
    return {.months = std::exchange(wrestler.nextPromiseMonths, 0),
            .wage = std::exchange(wrestler.nextPromiseWage, 0),
            .title = std::exchange(wrestler.nextPromiseTitle, Title::none)};
}

void moveToNextFed(World& world, Wrestler& wrestler) {
    // The fed is looked up first, because taking up the contract resets nextContractFed.
    Fed& fed = world.fed[wrestler.nextContractFed];
    joinFed(world, wrestler, fed, takeUpNextContract(wrestler));
    // He turns from a pending arrival into one of this month's hirings, which isHiring counts
    // against the monthly limit.
    --fed.pendingWrestlers;
    ++fed.monthHirings;
}

// A belt that he holds already counts as his title shot.
void renew(Wrestler& wrestler, Fed& fed) {
    // Only the difference is added, as his old wage is already in the total: going from 10000 to
    // 12000 adds 2000. It must be done before takeUpNextContract sets the next wage to 0.
    fed.monthlyWages += wrestler.nextPromiseWage - wrestler.promiseWage;
    wrestler.unhappyPastFed = noFed;
    startContract(wrestler, takeUpNextContract(wrestler));
    for (const Title title : bothTitles) {
        if (holdsTitle(wrestler, title)) raiseContractTitle(wrestler, title);
    }
}

void endContract(World& world, Wrestler& wrestler, NewsQueue& news) {
    // A renewal skips the departure altogether, so he keeps his titles, his feud and his place in
    // the block, and no news is sent.
    if (wrestler.nextContractFed == wrestler.fed) return renew(wrestler, world.fed[wrestler.fed]);

    reportDeparture(world, wrestler, news);
    leaveFed(world, wrestler);
    if (hasNextContract(wrestler)) {
        moveToNextFed(world, wrestler);
    } else {
        release(world, wrestler);
    }
}

} // namespace

void processContract(World& world, Wrestler& wrestler, NewsQueue& news) {
    // Contract months pass only on the pay day of his own fed.
    if (wrestler.fed != fedWithPayDay(world)) return;

    --wrestler.contractMonths;
    // Going from 2 to 1 opens the last month and going from 1 to 0 ends the contract, so a single
    // call does one or the other. The flag is set afresh each time, which clears it when the
    // contract runs out.
    wrestler.contractExpiring = wrestler.contractMonths == 1;
    if (wrestler.contractExpiring) enterLastMonth(world, wrestler, news);
    if (wrestler.contractMonths == 0) endContract(world, wrestler, news);
}

} // namespace belltime
