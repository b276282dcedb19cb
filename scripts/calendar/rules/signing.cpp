/*
 * Holds the rules on who may sign, for how much, and what a signing changes. A contract either
 * starts now through `joinFed` or waits in the next-contract fields through `signNextContract`,
 * which closes the man to other offers. Neither of them tests openness, room or budget, so the
 * caller has to do that first.
 */
#include "scripts/calendar/rules/signing.h"

#include "scripts/calendar/rules/departures.h"
#include "scripts/shell/rules/blocks.h"

namespace belltime {

bool rosterHasRoom(const Fed& fed) {
    return fed.wrestlers + fed.pendingWrestlers < rosterLimit;
}

Money contractBudget(const Wrestler& wrestler, const Fed& fed) {
    // Renewing a man frees his present wage. With a cap of 5000, a fed can offer 13000 to its own
    // wrestler on 8000, but only 5000 to another.
    return fed.salaryCap + (wrestler.fed == fed.index ? wrestler.promiseWage : 0);
}

bool hasNextContract(const Wrestler& wrestler) {
    return wrestler.nextContractFed != freeAgency;
}

bool isOpenToOffer(const Wrestler& wrestler) {
    if (wrestler.retiring) return false;
    return wrestler.isFreeAgent() || (wrestler.contractExpiring && !hasNextContract(wrestler));
}

bool hasPlaceFor(const Fed& fed, const Wrestler& wrestler) {
    return wrestler.fed == fed.index || rosterHasRoom(fed);
}

void startContract(Wrestler& wrestler, const ContractTerms& terms) {
    wrestler.happyWithFed = true;
    wrestler.promiseMonths = wrestler.contractMonths = terms.months;
    wrestler.promiseTitle = terms.title;
    wrestler.promiseWage = terms.wage;
    wrestler.contractTitle = Title::none;
    wrestler.contractExpiring = wrestler.contractExpired = false;
}

void joinFed(World& world, Wrestler& wrestler, Fed& fed, const ContractTerms& terms) {
    // Must come first, as his place among the free agents is needed to close the gap and joining
    // the new block replaces it.
    if (wrestler.isFreeAgent()) removeFromBlock(world, freeAgency, wrestler.licenseNo);
    wrestler.fed = fed.index;
    appendToBlock(world, fed.index, wrestler.licenseNo);
    startContract(wrestler, terms);

    fed.monthlyWages += terms.wage;
    if (wrestler.isInjured) ++fed.injuredWrestlers;
}

void signNextContract(Wrestler& wrestler, Fed& fed, const ContractTerms& terms) {
    wrestler.nextContractFed = fed.index;
    wrestler.nextPromiseMonths = terms.months;
    wrestler.nextPromiseTitle = terms.title;
    wrestler.nextPromiseWage = terms.wage;
    // A fed's own man is already in `wrestlers`; as pending too, he would take up two places in
    // `rosterHasRoom`.
    if (wrestler.fed != fed.index) ++fed.pendingWrestlers;
}

} // namespace belltime
