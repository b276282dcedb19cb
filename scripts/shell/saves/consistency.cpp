/*
 * Looks for the first place where the records of a world contradict each other and returns it as a
 * sentence, or nothing if they agree. The blocks are checked first, then each wrestler, then each
 * fed, and last the world records and the commentary speed. The order carries weight: the check of
 * a feud looks at one rival only, because by then every wrestler's links are known to be mutual.
 * The checks read the world and change nothing.
 */
#include "scripts/shell/saves/consistency.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"

#include <algorithm>
#include <cmath>

namespace belltime {
namespace {

using Fault = std::optional<std::string>;
using Population = std::span<const Wrestler>;

constexpr FedId everyBlock[] = {zuz, ruv, zaz, freeAgency};

// With each wrestler at his own place, blocks that are no longer than they should be hold everyone exactly once.
Fault blocksFault(const World& world, Population everyone) {
    std::size_t places = 0;
    for (const FedId fed : everyBlock) {
        // The same formula by which `foundFeds` hands out the slots, here with the free agents as
        // the block after the feds.
        const int start = 1 + (fed.value() - 1) * rosterLimit;
        if (blockStart(world, fed) != start) return concat("block ", fed.value(), " starts at the wrong slot");
        places += blockOf(world, fed).size();
    }
    // The loop below finds each wrestler at a place of his own, so an equal total leaves no place
    // over for a stranger or a double.
    if (places != everyone.size()) return "the blocks do not have one place for each wrestler";

    int index = 0;
    for (const Wrestler& wrestler : everyone) {
        // Raised before use, since wrestler ids start at 1.
        const WrestlerId id{++index};
        if (wrestler.licenseNo != id) return concat("wrestler[", index, "] has the licence of another");
        if (wrestlerAt(world, wrestler.fed, wrestler.fedRanking) != id) {
            return concat("wrestler[", index, "] is not at his place in his block");
        }
    }
    return {};
}

bool contractFitsFed(const Wrestler& wrestler) {
    // A free agent must be expired and not expiring. A man under contract may be expiring, but not
    // expired.
    if (wrestler.isFreeAgent()) return wrestler.contractExpired && !wrestler.contractExpiring;
    return !wrestler.contractExpired;
}

bool isChampionOfHisFed(const World& world, const Wrestler& wrestler, Title title) {
    // The free agent is ruled out first, because his `fed` names no entry among the feds that
    // could have a champion.
    return !wrestler.isFreeAgent() && championOf(world.fed[wrestler.fed], title) == wrestler.licenseNo;
}

// A rival without a feud slot counts as no feud. With one, the end of the feud clears the rival's links too.
bool feudLinksAreMutual(const World& world, const Wrestler& wrestler) {
    // Tested before the feud slot, so a man who is his own rival fails even without a feud.
    if (wrestler.rival == wrestler.licenseNo) return false;
    if (wrestler.currentFeud == noFeud) return true;
    // Feud slots belong to a fed, so a free agent cannot be in one.
    if (wrestler.isFreeAgent()) return false;
    if (wrestler.rival == nobody) return true;

    const Wrestler& rival = world.wrestler[wrestler.rival];
    // All three must match: same fed, same slot, and the rival pointing back.
    return rival.fed == wrestler.fed && rival.currentFeud == wrestler.currentFeud && rival.rival == wrestler.licenseNo;
}

Fault wrestlerFault(const World& world, const Wrestler& wrestler) {
    if (!contractFitsFed(wrestler)) return "has a contract that does not fit his fed";
    if (!feudLinksAreMutual(world, wrestler)) return "has a feud that his rival does not share";
    for (const Title title : bothTitles) {
        // Catches both directions: a man who claims a title that his fed gives to another, and a
        // champion who does not know that he is one.
        if (holdsTitle(wrestler, title) != isChampionOfHisFed(world, wrestler, title)) {
            return concat("and his fed disagree on the ", title, " title");
        }
    }
    for (const MatchHistoryEntry& match : wrestler.history) {
        if (match.isFilled() && !match.month) return "has a match without a date";
    }
    return {};
}

// A fed goes by `pendingWrestlers` to keep places free for those who have signed, so too low a count overfills it.
bool hasRoomForSignings(const Fed& fed, Population everyone) {
    // Counts only those who come from elsewhere; a man who signs again with his own fed already
    // has his place.
    const auto signings = std::count_if(everyone.begin(), everyone.end(), [&](const Wrestler& wrestler) {
        return wrestler.nextContractFed == fed.index && wrestler.fed != fed.index;
    });
    // The reserve may be too high but not too low: with 2 signings, a `pendingWrestlers` of 3
    // passes and 1 does not. The roster and the signings together must also fit the limit.
    return signings <= fed.pendingWrestlers && fed.wrestlers + signings <= rosterLimit;
}

bool isKnownToItsRivals(const World& world, const Fed& fed, FeudSlot slot) {
    const Feud& feud = fed.feud[slot];
    if (feud.red == nobody || feud.blue == nobody) return false;
    const Wrestler& red = world.wrestler[feud.red];
    // Red alone is enough. `feudLinksAreMutual` has already passed for him, so his rival shares
    // the fed and the slot and points back.
    return red.fed == fed.index && red.currentFeud == slot && red.rival == feud.blue;
}

Fault fedFault(const World& world, FedId id, Population everyone) {
    const Fed& fed = world.fed[id];
    if (fed.index != id) return "has the number of another";
    if (!hasRoomForSignings(fed, everyone)) return "has kept no room for the wrestlers who have signed";
    for (const Title title : bothTitles) {
        const WrestlerId champion = championOf(fed, title);
        // A vacant title is fine; a champion must be on this roster.
        if (champion != nobody && world.wrestler[champion].fed != id) return "has a champion who is not on its roster";
    }
    for (const FeudSlot slot : fed.feud.keys()) {
        const Feud& feud = fed.feud[slot];
        if (feud.active && !isKnownToItsRivals(world, fed, slot)) return "has a feud without its two rivals";
        // The feud editor spares the links of whomever a slot names, so it could part one rival and not the other.
        if (!feud.active && (feud.red != nobody || feud.blue != nobody)) return "has a free feud slot that names a man";
    }
    return {};
}

} // namespace

Fault firstContradiction(const World& world, int population) {
    // Starts at id 1, so the entry for `nobody` is left out of every check.
    const Population everyone = world.wrestler.slice(WrestlerId{1}, population);
    // Goes first, because the later checks lean on each `licenseNo` being the wrestler's own
    // index.
    if (Fault fault = blocksFault(world, everyone)) return fault;

    for (const Wrestler& wrestler : everyone) {
        const Fault fault = wrestlerFault(world, wrestler);
        if (fault) return concat("wrestler[", wrestler.licenseNo.value(), "] ", *fault);
    }
    for (const FedId fed : allFeds) {
        if (const Fault fault = fedFault(world, fed, everyone)) return concat("fed[", fed.value(), "] ", *fault);
    }
    for (const WorldRecord& record : world.worldRecord) {
        // A year of 0 passes without a month, as a row that has no date yet.
        if (record.year != 0 && !record.month) return "a world record has a year but no month";
    }
    // The remainder is 0 only for multiples of a half: 1.5 passes, 1.25 does not.
    if (std::fmod(world.commentarySpeed, 0.5) != 0) return "commentarySpeed is not in half seconds";
    return {};
}

} // namespace belltime
