/*
 * Puts the match into words and hands them to the spectator's queue or display. Lines with
 * placeholders go through withNames, while the text of a move is drawn from its own list and
 * filled in by getCommentary. Each call that reaches the spectator first asks isWatched, so a
 * simulated match composes nothing.
 */
#include "scripts/match/rules/commentator.h"

#include "scripts/shell/rules/commentary.h"

#include <algorithm>

namespace belltime {
namespace {

constexpr OneBased<std::string_view, 6, BodyPart> partWord{{"neck", "back", "body", "arm", "leg", ""}};

constexpr double devastatingHit = 30;
constexpr double feebleHit = 1;
constexpr std::string_view praise = "That was just a devastating move by <attacker>! <defender> might be done for!";
constexpr std::string_view scorn = "<attacker> nails <defender> with <move> that barely bothers him. He won't put him "
                                   "away with a sloppy move like that! He needs to do more!";

std::string drawMoveCommentary(const MatchState& match) {
    const MoveData& move = *match.currentMove;
    // Counts the lines in front of the first none. The draw runs from 1, so with two lines it
    // gives 1 or 2, and a move needs at least one line.
    const auto choices = std::find(move.text.begin(), move.text.end(), none) - move.text.begin();
    const int line = move.text[match.random.between(1, static_cast<int>(choices))];
    return getCommentary(match.attacker().name, match.defender().name, move.name, line).value_or("");
}

} // namespace

std::string withNames(const MatchState& match, std::string_view line) {
    // A line can be spoken before a move has been chosen, so a blank move stands in for the null
    // pointer.
    const MoveData move = match.currentMove != nullptr ? *match.currentMove : MoveData();
    const WrestlerId outsider = match.segment.bookedOutsideAttacker;
    return fillIn(line, {{"<attacker>", match.attacker().name},
                         {"<defender>", match.defender().name},
                         {"<move>", move.name},
                         {"<part>", partWord[move.target]},
                         {"<outsider>", outsider == nobody ? std::string_view() : match.game.wrestler[outsider].name},
                         {"<target>", match.legalMan(match.segment.bookedAttackTarget).name}});
}

void say(const MatchState& match, Corner side, std::initializer_list<std::string_view> lines) {
    if (!match.isWatched()) return;
    std::vector<std::string> sentences;
    for (const std::string_view line : lines) sentences.push_back(withNames(match, line));
    match.spectator->queueCommentary(side, std::move(sentences));
}

void sayForAttacker(const MatchState& match, std::initializer_list<std::string_view> lines) {
    say(match, match.attackerSide, lines);
}

void describeMove(const MatchState& match, double hit) {
    // Leaving here also skips the draws below, so a watched match uses up more random numbers than
    // a simulated one.
    if (!match.isWatched()) return;
    std::vector<std::string> sentences{drawMoveCommentary(match)};
    // One hit in four draws a remark. A hit of 35 adds praise after the move's line, one of 0.5
    // replaces that line with scorn, and one of 0 gets neither.
    if (hit > 0 && match.random.between(1, 4) == 4) {
        if (hit > devastatingHit) sentences.push_back(withNames(match, praise));
        if (hit < feebleHit) sentences.front() = withNames(match, scorn);
    }
    match.spectator->queueCommentary(match.attackerSide, std::move(sentences));
}

void describeHold(const MatchState& match) {
    if (match.isWatched()) match.spectator->queueCommentary(match.attackerSide, {drawMoveCommentary(match)});
}

void refreshSideLabels(const MatchState& match) {
    if (!match.isWatched()) return;
    match.spectator->showSide(match.red);
    match.spectator->showSide(match.blue);
}

void showCount(const MatchState& match, int count) {
    if (match.isWatched()) match.spectator->showCount(count);
}

void hideCount(const MatchState& match) {
    if (match.isWatched()) match.spectator->hideCount();
}

} // namespace belltime
