/*
 * Decides when a wrestler gives up and fills the place that he leaves. `checkRetirement` marks a
 * man who is open to offers and has had enough; the mark closes him to offers, so he makes no new
 * decision and his last run is announced once. When it returns true the caller has to follow with
 * `replaceWithRookie`, which reuses his index and so keeps the number of wrestlers the same.
 */
#include "scripts/calendar/rules/retirement.h"

#include "scripts/calendar/rules/departures.h"
#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"
#include "scripts/shell/rules/wrestler_creation.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr AgeRange rookieAges{18, 30};
constexpr int any = none;

struct ReasonToRetire {
    int fromAge;
    int highestMorale;
    int highestDetermination;
};
// One row that fits in all three columns is enough. At 39 with morale 3 he goes if his
// determination is 16, by the third row, but at 17 he stays until he is 40 and the fourth row
// applies.
constexpr ReasonToRetire reasonsToRetire[] = {{30, 0, 13}, {35, 0, any}, {38, 3, 16}, {40, 3, any}, {45, any, 13}};

bool hasHadEnough(const Wrestler& wrestler) {
    return std::any_of(std::begin(reasonsToRetire), std::end(reasonsToRetire), [&](const ReasonToRetire& reason) {
        return wrestler.age >= reason.fromAge && wrestler.emotionOverall <= reason.highestMorale &&
               wrestler.determination <= reason.highestDetermination;
    });
}

std::string lastRunNews(const World& world, const Wrestler& wrestler) {
    const bool isOurs = wrestler.fed == world.playerFed;
    const std::string employer = isOurs ? "us" : "the " + world.fed[wrestler.fed].shortName;
    const std::string line =
        concat(wrestler.name, " has announced that this run with ", employer, " was his last, as the No. ",
               wrestler.fedRanking, " ranked wrestler has decided to retire at the end of his current contract. He is ",
               wrestler.age, " years old.");
    return isOurs ? staffNews(world, line) : line;
}

} // namespace

bool checkRetirement(const World& world, Wrestler& wrestler, NewsQueue& news) {
    if (isOpenToOffer(wrestler) && hasHadEnough(wrestler)) {
        wrestler.retiring = true;
        // A free agent gets the news further down instead, since he leaves in this same call.
        if (!wrestler.isFreeAgent()) news.push_back(lastRunNews(world, wrestler));
    }
    // This reads the mark and not just today's decision, so a man who announced it under contract
    // goes at the first check that finds him a free agent.
    if (!wrestler.retiring || !wrestler.isFreeAgent()) return false;

    news.push_back(concat("Free-agent wrestler ", wrestler.name,
                          " has announced his immediate retirement from wrestling. He is ", wrestler.age,
                          " years old."));
    return true;
}

void replaceWithRookie(World& world, Random& random, WrestlerId id, NewsQueue& news) {
    constexpr int beyondEveryone = totalWrestlers + 1;
    // Has to come before the new wrestler is created, because the old record holds the place at
    // which the block is closed up.
    removeFromBlock(world, freeAgency, id);
    createWrestler(world, random, id, beyondEveryone, rookieAges, Intake::freeAgent);
    appendToBlock(world, freeAgency, id);

    const Wrestler& rookie = world.wrestler[id];
    news.push_back(concat(rookie.age, " year old rookie ", rookie.name,
                          " has joined the list of free agents. We wish him all the best for his professional "
                          "wrestling career."));
}

} // namespace belltime
