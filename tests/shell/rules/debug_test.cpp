/*
 * Runs the game's own check of its static tables and reads the report it writes line by line. The
 * fixture builds the tables, report() collects every line and errors() keeps those marked as
 * errors. One test expects the real tables to pass, and the others damage a move or a move set and
 * expect the matching messages and totals.
 */
#include "scripts/shell/rules/debug.h"

#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/text.h"

#include <gmock/gmock.h>

namespace belltime {
namespace {

using namespace testing;

class StaticDataCheck : public Test {
protected:
    // The fixture is made anew for each test, so damage done to the tables in one does not reach
    // the next.
    StaticDataCheck() { defineStaticTables(tables); }

    std::vector<std::string> report() const {
        std::vector<std::string> lines;
        // Each line is copied into a string, because the view handed to the callback need not
        // outlive the call.
        debugGame(tables, [&lines](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> lines = report();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("** ERROR **"); });
        return lines;
    }

    StaticTables tables;
};

TEST_F(StaticDataCheck, FindsNothingWrongWithTheGamesTables) {
    const std::vector<std::string> lines = report();
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(lines, Contains(StartsWith("Move Set. ")).Times(196));
    // 11 lines run up to the move set heading. Four styles with 7 x 7 pairs of positions give the
    // 196 move set lines, and the 50 allows one line more for each style.
    ASSERT_EQ(lines.size(), 11U + 4 * 50 + 12);
    EXPECT_THAT(std::vector(lines.begin() + 5, lines.begin() + 13),
                ElementsAre("******** Checking Moves ********", concat("Total Moves = ", tables.moveData.size()),
                            "Total Commentary Lines = 73", "", "", "******** Checking Move Sets ********",
                            StartsWith("Move Set. brawler inCorner inCorner has "),
                            StartsWith("Move Set. brawler inCorner onMat has ")));
    EXPECT_THAT(lines, Contains("Move Set. allRounder inCorner inCorner has 4 moves."));
    EXPECT_THAT(lines, Contains("********* DEBUG COMPLETE WITH 0 ERRORS ********"));
}

// Only one fault is named for a move. With 74, 80 and 73 the first two are both invalid, but just
// position 1 is reported. An invalid number with nothing valid after it, such as 80 alone, counts
// as having no lines at all.
TEST_F(StaticDataCheck, NamesTheFirstFaultInAMovesCommentary) {
    const std::pair<std::array<int, 3>, std::string_view> cases[] = {
        {{none, none, none}, "has no valid commentary lines."},
        {{80, none, none}, "has no valid commentary lines."},
        {{74, 80, 73}, "position 1 has an invalid commentary line."},
        {{1, 80, none}, "position 2 has an invalid commentary line."},
        {{none, 7, 74}, "position 3 has an invalid commentary line."},
        {{none, 5, none}, "has no valid commentary line in position 1, but has one in 2 or 3."},
        {{3, none, 5}, "has no valid commentary line in position 2, but has one in 3."},
    };
    for (const auto& [text, fault] : cases) {
        // Rows count from 0 and moves from 1, so this is move 5. Each case overwrites all three
        // lines, so nothing is left of the case before.
        tables.moveData.rows[4].text.elements = text;
        EXPECT_THAT(errors(), ElementsAre(concat("** ERROR ** Move No.5 ", fault)));
    }
}

TEST_F(StaticDataCheck, GoesOnPastEveryErrorAndAddsThemUp) {
    const int lastMove = tables.moveData.size();
    tables.moveData.rows.back().text[1] = none;
    tables.moveSet[Style::technician][Position::onMat][Position::running].clear();
    // Only the middle entry is a real move: the first is empty and the third is one past the last.
    // That makes two errors, and the emptied cell above makes the third.
    tables.moveSet[Style::flyer][Position::standing][Position::inCorner] = {none, lastMove, lastMove + 1};

    EXPECT_THAT(errors(),
                ElementsAre(StartsWith(concat("** ERROR ** Move No.", lastMove)),
                            "** ERROR ** Move Set. technician onMat running has no moves.",
                            "** ERROR ** Move Set. flyer standing inCorner Move.1 has no valid move linked.",
                            "** ERROR ** Move Set. flyer standing inCorner Move.3 has no valid move linked."));
    EXPECT_THAT(report(), IsSupersetOf({"Move Errors = 1", "Move Set Errors = 3",
                                        "********* DEBUG COMPLETE WITH 4 ERRORS ********"}));
}

} // namespace
} // namespace belltime
