/*
 * Finds the sentence that tells what a finished singles match did to the belts. It works out which
 * belts were really at stake, gives up if the loser keeps one despite losing, and then looks for
 * the table row that fits. It must run while the wrestlers still have the belts they brought,
 * since the rows describe holdings before the change. No note is returned when no row fits.
 */
#include "scripts/match/rules/title_note.h"

#include "scripts/match/rules/match_result.h"
#include "scripts/shell/rules/commentary.h"

namespace belltime {
namespace {

// A small set of belts: & keeps those in both sets, | those in either, and == needs both flags to
// agree.
struct Belts {
    bool world = false;
    bool inter = false;

    Belts operator&(Belts other) const { return {world && other.world, inter && other.inter}; }
    Belts operator|(Belts other) const { return {world || other.world, inter || other.inter}; }
    bool operator==(const Belts&) const = default;
};

constexpr Belts neither;
constexpr Belts world{.world = true};
constexpr Belts inter{.inter = true};
constexpr Belts both{.world = true, .inter = true};

// A row applies only if all three sets match exactly, so every combination that deserves a note
// needs its own row.
struct TitleNote {
    Belts winnerHolds;
    Belts loserHolds;
    Belts atStake;
    std::string_view text;
};

// clang-format off
constexpr TitleNote titleNotes[] = {
    {both,    neither, both,  "<winner> successfully defended both the <fed> World and IC belts."},
    {both,    neither, world, "<winner> successfully defended the <fed> World Championship."},
    {both,    neither, inter, "<winner> successfully defended the <fed> Intercontinental Belt."},
    {neither, both,    both,  "<winner> won both the <fed> World and IC belts."},
    {neither, both,    world, "<winner> became the new <fed> World Champion."},
    {neither, both,    inter, "<winner> became the new <fed> Intercontinental Champion."},
    {world,   inter,   both,  "<winner> added the <fed> Intercontinental Belt to his World Championship."},
    {world,   inter,   world, "<winner> successfully defended the <fed> World Championship."},
    {world,   inter,   inter, "<winner> added the <fed> Intercontinental Belt to his World Championship."},
    {inter,   world,   both,  "<winner> added the <fed> World Championship to his IC Championship."},
    {inter,   world,   world, "<winner> became the new <fed> World Champion."},
    {inter,   world,   inter, "<winner> successfully defended the <fed> Intercontinental Championship."},
    {world,   neither, world, "<winner> successfully defended the <fed> World Championship."},
    {inter,   neither, inter, "<winner> successfully defended the <fed> Intercontinental Championship."},
    {neither, world,   world, "<winner> became the new <fed> World Champion."},
    {neither, inter,   inter, "<winner> became the new <fed> Intercontinental Champion."},
};
// clang-format on

Belts beltsOf(const Wrestler& wrestler) {
    return {wrestler.currentWorld, wrestler.currentInter};
}

} // namespace

std::optional<std::string> titleNote(const GameState& game, const Wrestler& winner, const Wrestler& loser) {
    const BookedSegment& segment = game.segmentRunning();
    // A booked title counts only if one of the two men holds it. With both titles booked and only
    // the world champion present, just the world belt is at stake.
    const Belts atStake = Belts{segment.worldTitleMatch, segment.interTitleMatch} & (beltsOf(winner) | beltsOf(loser));

    const Belts winnable{canWinTitle(game, Title::world), canWinTitle(game, Title::intercontinental)};
    // If the world champion loses by a finish that canWinTitle rejects, the left side has the
    // world belt and the right side doesn't, so there is no note. A loser without belts makes both
    // sides empty, and a successful defence passes.
    const bool loserKeepsHisBelt = (atStake & beltsOf(loser)) != (winnable & beltsOf(loser));
    if (loserKeepsHisBelt) return std::nullopt;

    // A world champion who beats the intercontinental champion with both belts at stake gets the
    // row that adds the second belt to his first.
    for (const TitleNote& note : titleNotes) {
        if (note.winnerHolds == beltsOf(winner) && note.loserHolds == beltsOf(loser) && note.atStake == atStake) {
            return fillIn(note.text, {{"<winner>", winner.name}, {"<fed>", game.fed[game.activeFed].shortName}});
        }
    }
    // Reached whenever nothing is at stake, as each row stakes at least one belt.
    return std::nullopt;
}

} // namespace belltime
