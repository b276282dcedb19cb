/*
 * Takes each wrestler through the day in a fixed order. Retirement is settled before the signings,
 * so that a man who has just decided to stop gets no offers. The contract comes last, so that a
 * next contract signed today is already there when `processContract` runs.
 */
#include "scripts/calendar/rules/wrestler_pass.h"

#include "scripts/calendar/rules/ageing.h"
#include "scripts/calendar/rules/computer_hiring.h"
#include "scripts/calendar/rules/contract_countdown.h"
#include "scripts/calendar/rules/retirement.h"
#include "scripts/calendar/rules/signing.h"

namespace belltime {

void dailyWrestlerPass(World& world, Random& random, NewsQueue& news, const Reseed& reseed) {
    const bool isMonday = world.dayText == Day::mon;
    for (Wrestler& wrestler : world.wrestler) {
        if (world.dayText == Day::sun) decayHeat(wrestler);
        if (isMonday) processBirthday(world, wrestler, news);
        if (isMonday && wrestler.isInjured) recoverInjuries(world, wrestler, news);

        const bool hasRetired = checkRetirement(world, wrestler, news);
        if (hasRetired) {
            if (reseed) reseed();
            // The rookie takes over this index, so `wrestler` now refers to him and the steps
            // below are run for him.
            replaceWithRookie(world, random, wrestler.licenseNo, news);
        }
        classifyFaceHeel(wrestler);
        calcMorale(wrestler);

        if (wrestler.isFreeAgent()) {
            // A rookie cannot be signed in the same pass that lists him.
            const bool isHiringOpen = isMonday && !hasRetired;
            if (isHiringOpen && !wrestler.isInjured) aiSignFreeAgent(world, random, wrestler, news);
        } else if (isOpenToOffer(wrestler)) {
            aiOfferNextContract(world, random, wrestler, news);
        }
        processContract(world, wrestler, news);
    }
}

} // namespace belltime
