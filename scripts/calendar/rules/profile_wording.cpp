/*
 * Words a wrestler's place, employer, morale and future for the reader, with a fixed word wherever
 * there is no fed or contract to name.
 */
#include "scripts/calendar/rules/profile_wording.h"

#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/text.h"

namespace belltime {

std::string_view moraleWord(int morale) {
    constexpr std::string_view words[bestMorale + 1] = {
        "Very Unhappy", "Unhappy", "Disappointed", "Satisfied", "Optimistic", "Happy", "Very Happy",
    };
    // A morale outside the range gives "Null" instead of reading past the table, which needs a
    // word for each level from 0 to `bestMorale`.
    return morale >= 0 && morale <= bestMorale ? words[morale] : "Null";
}

std::string profileTitle(const World& world, const Wrestler& wrestler, RankedIn list) {
    const int place = list == RankedIn::league ? wrestler.ranking : wrestler.fedRanking.value();
    // The fed is looked up only for a man under contract.
    const std::string employer = wrestler.isFreeAgent() ? "Free Agent" : world.fed[wrestler.fed].shortName;
    return concat(place, ". ", wrestler.name, " (", employer, ")");
}

std::string nameAndRank(const World& world, const Wrestler& wrestler) {
    return concat(wrestler.name, ", ranked No.", wrestler.fedRanking, " in the ", world.fed[wrestler.fed].shortName);
}

std::string nextFedWord(const World& world, const Wrestler& wrestler) {
    if (hasNextContract(wrestler)) return world.fed[wrestler.nextContractFed].shortName;
    // Here "Free Agent" is what he will be when his contract ends, so a man still under contract
    // can get it too.
    return wrestler.retiring ? "Retiring" : "Free Agent";
}

std::string nextWageWord(const Wrestler& wrestler) {
    // The next wage counts only while a next contract is signed.
    return hasNextContract(wrestler) ? concat(wrestler.nextPromiseWage) : "-";
}

std::string dislikedFedWord(const World& world, const Wrestler& wrestler) {
    return wrestler.unhappyPastFed == noFed ? "None" : world.fed[wrestler.unhappyPastFed].shortName;
}

} // namespace belltime
