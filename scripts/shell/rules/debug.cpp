/*
 * Checks the static move tables and prints what it finds through the writer it is given. debugGame
 * runs two passes, one over the commentary lines of each move and one over the move sets for each
 * style and pair of positions, then prints the totals. The checks change nothing in the tables;
 * each returns its number of errors, which the summary adds up.
 */
#include "scripts/shell/rules/debug.h"

#include "scripts/shell/rules/commentary.h"
#include "scripts/shell/rules/text.h"

#include <optional>

namespace belltime {
namespace {

constexpr std::string_view errorMark = "** ERROR ** ";

// The move set check walks this list and the next, so a style or position added to the game is
// checked only once it is listed here.
constexpr Word<Style> styles[] = {
    {Style::brawler, "brawler"},
    {Style::technician, "technician"},
    {Style::flyer, "flyer"},
    {Style::allRounder, "allRounder"},
};

constexpr Word<Position> positions[] = {
    {Position::inCorner, "inCorner"},
    {Position::onMat, "onMat"},
    {Position::outsideOnFloor, "outsideOnFloor"},
    {Position::outsideStanding, "outsideStanding"},
    {Position::running, "running"},
    {Position::standing, "standing"},
    {Position::turnbuckleTop, "turnbuckleTop"},
};

void printLines(const ConsoleWriter& print, std::initializer_list<std::string_view> lines) {
    // The views may point at strings that last only for the call, so a writer must use each line
    // at once and not keep the view.
    for (const std::string_view line : lines) print(line);
}

// Gives only the first fault, so a move counts as one error at most. Lines must fill the places
// from the front: 5, none, 7 is reported for the gap in position 2, and 5, 90, none for the
// invalid line there, as 90 is above the 73 lines.
std::optional<std::string> firstFaultOf(const MoveData& move) {
    const auto hasLine = [&move](int place) { return move.text[place] <= commentaryLines; };

    if (!hasLine(1) && !hasLine(2) && !hasLine(3)) return "has no valid commentary lines.";
    for (const int place : move.text.keys()) {
        if (hasLine(place) || move.text[place] == none) continue;
        return concat("position ", place, " has an invalid commentary line.");
    }
    // The first test has ruled out a move with no lines, so if position 1 lacks one, 2 or 3 must
    // have it.
    if (!hasLine(1)) return "has no valid commentary line in position 1, but has one in 2 or 3.";
    if (!hasLine(2) && hasLine(3)) return "has no valid commentary line in position 2, but has one in 3.";
    return std::nullopt;
}

int checkCell(const std::vector<int>& cell, std::string_view heading, int totalMoves, const ConsoleWriter& print) {
    // A combination without moves is an error in itself and counts once.
    if (cell.empty()) {
        print(concat(errorMark, heading, " has no moves."));
        return 1;
    }

    print(concat(heading, " has ", cell.size(), " moves."));
    int errors = 0;
    for (std::size_t entry = 0; entry < cell.size(); ++entry) {
        // Moves are numbered from 1, so the total is itself a valid number: with 200 moves, 200
        // passes and 201 is an error.
        if (cell[entry] <= totalMoves) continue;
        print(concat(errorMark, heading, " Move.", entry + 1, " has no valid move linked."));
        ++errors;
    }
    return errors;
}

} // namespace

int checkMoves(const MoveTable& moveData, const ConsoleWriter& print) {
    printLines(print,
               {concat("Total Moves = ", moveData.size()), concat("Total Commentary Lines = ", commentaryLines), ""});
    int errors = 0;
    for (int move = 1; move <= moveData.size(); ++move) {
        if (const auto fault = firstFaultOf(moveData[move])) {
            print(concat(errorMark, "Move No.", move, " ", *fault));
            ++errors;
        }
    }
    return errors;
}

int checkMoveSets(const StaticTables& tables, const ConsoleWriter& print) {
    int errors = 0;
    for (const Word<Style>& style : styles) {
        for (const Word<Position>& attacker : positions) {
            for (const Word<Position>& defender : positions) {
                // Four styles and seven positions for each man make 4 * 7 * 7 = 196 cells.
                errors += checkCell(tables.moveSet[style.member][attacker.member][defender.member],
                                    concat("Move Set. ", style.text, " ", attacker.text, " ", defender.text),
                                    tables.moveData.size(), print);
            }
        }
        print("");
    }
    return errors;
}

void debugGame(const StaticTables& tables, const ConsoleWriter& print) {
    printLines(print,
               {"", "*****************************", "********* debugGame ********", "*****************************"});

    printLines(print, {"", "******** Checking Moves ********"});
    const int moveErrors = checkMoves(tables.moveData, print);

    printLines(print, {"", "******** Checking Move Sets ********"});
    const int moveSetErrors = checkMoveSets(tables, print);

    printLines(print, {"", "**************************", "********* RESULTS ********", "**************************"});
    printLines(print, {"", concat("Move Errors = ", moveErrors), concat("Move Set Errors = ", moveSetErrors), ""});

    constexpr std::string_view stars = "***********************************************";
    printLines(print, {stars, concat("********* DEBUG COMPLETE WITH ", moveErrors + moveSetErrors, " ERRORS ********"),
                       stars, ""});
}

} // namespace belltime
