/*
 * Speaks for the ring announcer before and after a match, and moves the match from one state to
 * the next. The opening leads to the red introduction, that to the blue one, and that to the bell
 * or, in a tag match, to the choice of starting wrestlers; the bell starts the fight, and the
 * result ends the match. The opening, introductions and verdict are put into words only for a
 * match that is watched, but the states advance and the result is written into the segment either
 * way.
 */
#include "scripts/match/rules/announcer.h"

#include "scripts/match/rules/commentator.h"
#include "scripts/match/rules/match_result.h"
#include "scripts/match/rules/title_note.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

#include <optional>

namespace belltime {
namespace {

using Lines = std::vector<std::string>;

std::string timeLimitPhrase(const BookedSegment& segment) {
    return segment.timeLimit == none ? "no time limit" : concat("a ", segment.timeLimit, " minute time limit");
}

// Each text begins with a space because it is joined directly to the exclamation mark after the
// time limit. With neither stipulation the result is empty, and nothing trails the sentence.
std::string_view stipulations(const BookedSegment& segment) {
    if (segment.noDQ && segment.noCountOut) return " There will be no disqualifications and no countouts!";
    if (segment.noDQ) return " There will be no disqualifications!";
    return segment.noCountOut ? " There will be no countouts!" : "";
}

Lines opening(const MatchState& match) {
    const std::string_view billing = match.isTagMatch() ? "is a tag team match," : "match is";
    return {concat("Ladies and Gentlemen, this ", billing, " scheduled for one fall..."),
            concat("with ", timeLimitPhrase(match.segment), "!", stipulations(match.segment))};
}

// Gives nothing for a wrestler without a belt, so that callers can leave the title out. A holder
// of both is called the "Intercontinental and World Heavyweight Champion", after the active fed's
// short name. The phrase carries no closing punctuation, since the singles and tag introductions
// each add their own.
std::optional<std::string> championship(const GameState& game, const Wrestler& wrestler) {
    if (!wrestler.currentWorld && !wrestler.currentInter) return std::nullopt;
    return concat("the ", game.fed[game.activeFed].shortName, wrestler.currentInter ? " Intercontinental" : "",
                  wrestler.currentInter && wrestler.currentWorld ? " and" : "",
                  wrestler.currentWorld ? " World Heavyweight" : "", " Champion");
}

// A champion gets three lines and anyone else two, as the title has a line to itself here.
Lines wrestlerIntroduction(const GameState& game, const Side& side) {
    const Wrestler& wrestler = game.wrestler[side.index];
    Lines lines{concat(side.corner == Corner::red ? "Introducing first" : "And his opponent", ", weighing in at ",
                       wrestler.weight, " pounds...")};
    if (const auto title = championship(game, wrestler)) lines.push_back(concat(*title, "..."));
    lines.push_back(concat(wrestler.name, "!"));
    return lines;
}

Lines teamIntroduction(const GameState& game, const Side& side) {
    const Wrestler& first = game.wrestler[side.index];
    const Wrestler& second = game.wrestler[side.partner];
    const auto firstTitle = championship(game, first);
    const auto secondTitle = championship(game, second);
    // In a tag match the titles share the lines with the names, so there are three lines whoever
    // is champion. A partner with a title has it set between commas; without one, a single space
    // joins "And his partner" to his name.
    return {concat(side.corner == Corner::red ? "Introducing first" : "And their opponents",
                   ", at a total combined weight of ", first.weight + second.weight, " pounds..."),
            concat(firstTitle ? concat(*firstTitle, ", ") : "", first.name, "!"),
            concat("And his partner", secondTitle ? concat(", ", *secondTitle, ", ") : " ", second.name, "!")};
}

void introduce(const MatchState& match, const Side& side) {
    // The spectator is used only after this test, so an unwatched match needs none.
    if (!match.isWatched()) return;
    match.spectator->queueCommentary(side.corner, match.isTagMatch() ? teamIntroduction(match.game, side)
                                                                     : wrestlerIntroduction(match.game, side));
}

// Whatever is not a pinfall, a submission or a disqualification is called a countout, so draws
// have to be dealt with before this is asked, as verdict does.
std::string_view finishWord(Finish finish) {
    if (finish == Finish::pinfall) return "pinfall";
    if (finish == Finish::submission) return "submission";
    return finish == Finish::dq ? "disqualification" : "countout";
}

Lines verdict(const MatchState& match) {
    const GameState& game = match.game;
    const std::string address = "Ladies and Gentlemen...";
    // A draw is answered first because it has no winner to name. Any draw that is not a double
    // countout is put down to the time limit.
    if (isDraw(game)) {
        return {address,
                game.winType == Finish::doubleCountout ? "the referee has counted both wrestlers out of the ring..."
                                                       : "the time limit has expired...",
                "so this match has been declared a draw."};
    }
    // A tag match is won by the whole team, so both partners are named; in a singles match it is
    // the winning corner's legal man.
    const std::string winner = match.isTagMatch() ? teamName(game, match.segment.team(game.matchWinner))
                                                  : match.legalMan(game.matchWinner).name;
    return {address, concat("the winner of this match by ", finishWord(game.winType), "..."), concat(winner, "!")};
}

// Leaves the result in the segment as text. In a draw the winning and losing corners serve only to
// order the names, as in "A drew with B".
void writeResult(MatchState& match) {
    const GameState& game = match.game;
    BookedSegment& segment = match.segment;
    const Corner winner = winningCorner(game);
    const Corner loser = losingCorner(game);
    const std::string_view resultVerb = isDraw(game) ? " drew with " : " beat ";
    segment.textMatchResult =
        concat(teamName(game, segment.team(winner)), resultVerb, teamName(game, segment.team(loser)));
    segment.textMatchOutcome = concat("by ", game.winType);

    // Only a singles match can get a title note, and the extra text is written only when titleNote
    // returns one.
    if (match.isTagMatch()) return;
    if (auto note = titleNote(game, match.legalMan(winner), match.legalMan(loser))) {
        segment.textMatchResultExtra = std::move(*note);
    }
}

} // namespace

void announceMatch(MatchState& match) {
    refreshSideLabels(match);
    if (match.isWatched()) match.spectator->queueCommentary(Corner::none, opening(match));
    match.fightState = FightState::redIntro;
}

void introduceRed(MatchState& match) {
    introduce(match, match.red);
    match.fightState = FightState::blueIntro;
}

void introduceBlue(MatchState& match) {
    introduce(match, match.blue);
    match.fightState = match.isTagMatch() ? FightState::decideStartingWrestlers : FightState::bellRing;
}

void ringBell(MatchState& match) {
    say(match, Corner::none, {"The bell rings, and the match is underway!"});
    match.fightState = FightState::fightDecideAttacker;
}

// The winner and the way of winning must be in the game before this is called, as both the verdict
// and the written result are read from there.
void announceResult(MatchState& match) {
    hideCount(match);
    if (match.isWatched()) match.spectator->queueCommentary(Corner::none, verdict(match));
    writeResult(match);
    match.fightState = FightState::matchOver;
}

} // namespace belltime
