/*
 * Builds the world that a career starts from, in a fixed order. The feds come first, since
 * contracts add to their wage bills; then each wrestler is drawn, given a fed and signed. The
 * blocks are filled from the finished wrestlers, and only then can a fed be ranked and its
 * champions be picked by place.
 */
#include "scripts/shell/rules/world_generation.h"

#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/rules/world_records.h"
#include "scripts/shell/rules/wrestler_standing.h"

#include <algorithm>
#include <memory>

namespace belltime {
namespace {

struct Charter {
    FedId id;
    std::string_view name;
    std::string_view shortName;
    Money cash;
};
constexpr Charter charters[] = {
    {zuz, "Ruza Dezo Viruderod", "ZUZ", 10'000'000},
    {ruv, "D-Izer Evadazeza", "RUV", 20'000'000},
    {zaz, "Duzideri Zadadodev Ozodovovu", "ZAZ", 5'000'000},
};

constexpr int placeOfFirstInterChampion = 11;

void foundFeds(World& world) {
    for (const Charter& charter : charters) {
        Fed& fed = world.fed[charter.id];
        fed.index = charter.id;
        fed.name = charter.name;
        fed.shortName = charter.shortName;
        fed.cash = charter.cash;
        // Gives each fed its own stretch of `rosterLimit` slots: id 1 starts at slot 1, id 2 at
        // `rosterLimit` + 1. `firstContradiction` expects the same formula.
        fed.rankingSlotStart = 1 + (charter.id.value() - 1) * rosterLimit;
    }
}

// Some way into its term, so that contracts run out at different times.
void giveStartingContract(Fed& fed, Wrestler& wrestler, Random& random) {
    const ContractExpectation expected = calcContractExpectation(wrestler);
    wrestler.promiseMonths = expected.months;
    wrestler.promiseWage = expected.wage;
    wrestler.promiseTitle = expected.title;
    // The shortest expectation is 6 months, so the upper bound cannot fall below 3.
    wrestler.contractMonths = random.between(3, expected.months);
    wrestler.contractExpired = false;
    fed.monthlyWages += expected.wage;
}

void createWrestlers(World& world, Random& random) {
    for (const WrestlerId id : world.wrestler.keys()) {
        createFounder(world, random, id, Intake::fedCandidate);
        Wrestler& wrestler = world.wrestler[id];
        if (!wrestler.isFreeAgent()) giveStartingContract(world.fed[wrestler.fed], wrestler, random);
    }
}

void fillBlocks(World& world) {
    // `placeCandidate` has already counted everyone while the feds were drawn, so the counts go
    // back to zero before the blocks are filled.
    for (Fed& fed : world.fed) fed.wrestlers = 0;
    world.freeAgentsWrestlers = 0;
    for (const Wrestler& wrestler : world.wrestler) appendToBlock(world, wrestler.fed, wrestler.licenseNo);
}

void crown(World& world, FedId fed, Title title, int place) {
    // A roster shorter than the place gives its last man: with 10 wrestlers, place 11 becomes 10.
    const WrestlerId champion = wrestlerAt(world, fed, Place{std::min(place, world.fed[fed].wrestlers)});
    awardTitle(world, fed, title, champion);
    raiseContractTitle(world.wrestler[champion], title);
}

} // namespace

void clearWorld(GameState& game) {
    // The fresh World is built on the heap and moved from there, so it takes no room on the stack.
    game.world() = std::move(*std::make_unique<World>());
    game.attendEvent = game.watchFight = true;
}

void generateWorld(GameState& game, Random& random) {
    foundFeds(game);
    createWrestlers(game, random);
    fillBlocks(game);
    for (const FedId fed : allFeds) {
        game.activeFed = fed;
        calcFedRankings(game, fed);
        crown(game, fed, Title::world, 1);
        crown(game, fed, Title::intercontinental, placeOfFirstInterChampion);
    }
    defineWorldRecords(game);
    calcTop10Heat(game);
}

void createFounder(World& world, Random& random, WrestlerId id, Intake intake) {
    createWrestler(world, random, id, id.value(), {18, 45}, intake);
    // Man 7 gets place 7 and slot 7, so `ranking` and `rankingSlot` agree from the start.
    world.wrestler[id].ranking = id.value();
    world.rankingSlot[id.value()] = id;
}

} // namespace belltime
