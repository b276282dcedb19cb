/*
 * Compares what a world keeps in several places and lists each disagreement as a sentence. One run
 * goes over the slots, then each wrestler, then each fed with its tallies, champions and feuds. A
 * failed check does not stop the run, so a single fault may be reported from more than one side,
 * and an empty list means that all checks held.
 */
#include "tests/support/invariants.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"

#include <algorithm>

namespace belltime {
namespace {

// Counts everything afresh from the wrestlers' own records, trusting none of the rules' bookkeeping.
class Audit {
public:
    // Keeps only a reference, so the world must outlive the audit.
    explicit Audit(const World& world) : world_(world) {}

    std::vector<std::string> run() {
        checkSlots();
        for (const WrestlerId id : world_.wrestler.keys()) checkWrestler(id);
        for (const Fed& fed : world_.fed) {
            checkTallies(fed);
            checkChampions(fed);
            for (const FeudSlot slot : fed.feud.keys()) checkFeud(fed, slot);
        }
        return broken_;
    }

private:
    template <class... Pieces> void expect(bool holds, const Pieces&... complaint) {
        if (!holds) broken_.push_back(concat(complaint...));
    }

    // With every wrestler found at his own place, no further filled slot means that nobody stands twice.
    void checkSlots() {
        const auto empty = std::count(world_.fedRankingSlot.begin(), world_.fedRankingSlot.end(), nobody);
        const auto filled = World::Blocks::size() - empty;
        expect(filled == totalWrestlers, filled, " slots are filled");

        // The counts kept by the feds and the free agents must add up as well, since the filled
        // slots alone do not show where one block ends.
        int places = world_.freeAgentsWrestlers;
        for (const Fed& fed : world_.fed) places += fed.wrestlers;
        expect(places == totalWrestlers, "the blocks have ", places, " places");
    }

    void checkWrestler(WrestlerId id) {
        const Wrestler& man = world_.wrestler[id];
        expect(man.licenseNo == id, man.name, " has the licence of another");
        expect(wrestlerAt(world_, man.fed, man.fedRanking) == id, man.name, " is not at his place");
        // With one month left, a man under contract is expiring but not expired. A free agent has
        // no months left and is expired but not expiring. Any other mixture is reported.
        expect(man.contractExpired == man.isFreeAgent() && man.contractExpiring == (man.contractMonths == 1) &&
                   (man.contractMonths > 0) != man.isFreeAgent(),
               man.name, " has a contract that does not fit his state");

        for (const Title title : bothTitles) {
            // Free agents are ruled out first, because they have no fed whose champion could be
            // looked up.
            const bool isChampion = !man.isFreeAgent() && championOf(world_.fed[man.fed], title) == id;
            expect(holdsTitle(man, title) == isChampion, man.name, " and his fed disagree on the ", title, " title");
        }
        // This asks only whether he stands in one of the corners of his feud. Whether both men
        // name each other as rivals is left to checkFeud.
        expect(man.currentFeud == noFeud ? man.rival == nobody : isInHisFeud(man), man.name, " has a one-sided feud");
    }

    bool isInHisFeud(const Wrestler& man) const {
        if (man.isFreeAgent()) return false;
        const Feud& feud = world_.fed[man.fed].feud[man.currentFeud];
        return feud.active && (feud.red == man.licenseNo || feud.blue == man.licenseNo);
    }

    void checkTallies(const Fed& fed) {
        Money wages = 0;
        int injured = 0;
        int pending = 0;
        for (const Wrestler& man : world_.wrestler) {
            // A man who has signed again with his own fed falls into this first branch, so he is
            // not counted as pending and does not take up a second place.
            if (man.fed == fed.index) {
                wages += man.promiseWage;
                if (man.isInjured) ++injured;
            } else if (man.nextContractFed == fed.index) {
                ++pending;
            }
        }
        const auto compare = [&](const char* tally, Money kept, Money counted) {
            expect(kept == counted, fed.shortName, " has ", tally, " of ", kept, " for a recount of ", counted);
        };
        compare("monthlyWages", fed.monthlyWages, wages);
        compare("injuredWrestlers", fed.injuredWrestlers, injured);
        compare("pendingWrestlers", fed.pendingWrestlers, pending);
        expect(fed.wrestlers + pending <= rosterLimit, fed.shortName, " has signed more than it has room for");
    }

    void checkChampions(const Fed& fed) {
        for (const Title title : bothTitles) {
            const WrestlerId champion = championOf(fed, title);
            // checkWrestler compares a man only with his own fed, so a champion who belongs to
            // another fed is caught here.
            expect(champion == nobody || world_.wrestler[champion].fed == fed.index, fed.shortName, "'s ", title,
                   " Champion is not on its roster");
        }
    }

    // A slot that is not active passes whatever names it holds. In an active one each man must
    // name the other, so the test runs in both directions.
    void checkFeud(const Fed& fed, FeudSlot slot) {
        const Feud& feud = fed.feud[slot];
        const auto facesRival = [&](WrestlerId id, WrestlerId rival) {
            // Rules out an empty corner before the lookup, and also a man who would face himself.
            if (id == nobody || id == rival) return false;
            const Wrestler& man = world_.wrestler[id];
            return man.fed == fed.index && man.currentFeud == slot && man.rival == rival;
        };
        expect(!feud.active || (facesRival(feud.red, feud.blue) && facesRival(feud.blue, feud.red)), fed.shortName,
               "'s feud ", slot.value(), " lacks its two rivals");
    }

    const World& world_;
    std::vector<std::string> broken_;
};

} // namespace

std::vector<std::string> brokenInvariants(const World& world) {
    return Audit(world).run();
}

} // namespace belltime
