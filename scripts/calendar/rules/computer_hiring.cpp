/*
 * Lets a computer-run fed take on a free agent or promise a wrestler his next contract. Both
 * functions draw one fed at random and ask agreeTerms whether it wants him and can pay; if not,
 * nothing happens, and no second fed is tried. A free agent joins at once, while a next contract
 * is only noted on the wrestler until his present one ends.
 */
#include "scripts/calendar/rules/computer_hiring.h"

#include "scripts/calendar/rules/profile_wording.h"
#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

#include <optional>

namespace belltime {
namespace {

constexpr int mostHiringsInMonth = 2;

// The more senior the tier that is short of men, the higher the rating a newcomer needs.
int ratingFloor(const Fed& fed) {
    if (fed.skillShortage == Tier::main) return 9;
    return fed.skillShortage == Tier::mid ? 5 : 1;
}

bool isHiring(const Fed& fed) {
    return rosterHasRoom(fed) && fed.monthHirings < mostHiringsInMonth;
}

bool isWorthKeeping(const Wrestler& wrestler) {
    return wrestler.age < 35 && wrestler.averageRating > 7 && wrestler.determination > 12;
}

std::optional<ContractTerms> agreeTerms(const World& world, const Fed& fed, Wrestler& wrestler) {
    const bool isItsOwn = wrestler.fed == fed.index;
    const Money budget = contractBudget(wrestler, fed);
    // The player's fed can be drawn too, and then the draw simply comes to nothing. A fed renewing
    // its own man needs neither room nor a free hiring, since he is already on the roster.
    if (fed.index == world.playerFed || budget <= 0 || !(isItsOwn || isHiring(fed))) return std::nullopt;

    const ContractTerms terms = calcContractExpectation(wrestler);
    // The fed's own man may fall below the floor: with a floor of 9, a rating of 8 is enough if he
    // is under 35 and his determination is above 12.
    const bool isWanted = wrestler.averageRating >= ratingFloor(fed) || (isItsOwn && isWorthKeeping(wrestler));
    if (!isWanted || terms.wage > budget || wrestler.unhappyPastFed == fed.index) return std::nullopt;
    return terms;
}

std::string nextContractNews(const World& world, const Wrestler& wrestler, const Fed& fed) {
    const std::string deal = concat(", has just signed a contract with the ", fed.shortName,
                                    ", which will start when his current contract expires.");
    if (wrestler.fed != world.playerFed) return nameAndRank(world, wrestler) + deal;
    return staffNews(world, concat(wrestler.name, ", ranked No.", wrestler.fedRanking, " with us", deal));
}

} // namespace

void aiSignFreeAgent(World& world, Random& random, Wrestler& wrestler, NewsQueue& news) {
    Fed& fed = world.fed[random.pick(allFeds)];
    const std::optional<ContractTerms> terms = agreeTerms(world, fed, wrestler);
    if (!terms) return;

    news.push_back(concat("Free-agent wrestler ", wrestler.name, " has just signed a contract with the ", fed.shortName,
                          ". It will be interesting to see where this takes his career."));
    joinFed(world, wrestler, fed, *terms);
    ++fed.monthHirings;
}

void aiOfferNextContract(World& world, Random& random, Wrestler& wrestler, NewsQueue& news) {
    Fed& fed = world.fed[random.pick(allFeds)];
    const std::optional<ContractTerms> terms = agreeTerms(world, fed, wrestler);
    if (!terms) return;

    news.push_back(nextContractNews(world, wrestler, fed));
    signNextContract(wrestler, fed, *terms);
    // Another fed sets the wage aside now, although he joins later. For a renewal, renew settles
    // the difference in wages when the new contract starts.
    if (wrestler.fed != fed.index) fed.salaryCap -= terms->wage;
}

} // namespace belltime
