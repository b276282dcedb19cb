/*
 * Checks the table of moves and the move sets, which list the numbers of the moves offered for a
 * style, the attacker's position and the defender's. The Moves fixture builds the tables and
 * flattens the sets into a list of uses, one for each move in each cell, and most tests walk that
 * list. ReachableCells works out which cells can come up in play, and claims() says which
 * positions a commentary line fits. Together they guard the data against moves that never appear,
 * sizes that are ignored, dead ends and sentences that contradict the action.
 */
#include "scripts/shell/rules/moves.h"

#include "scripts/shell/rules/commentary.h"
#include "scripts/shell/rules/tables.h"
#include "scripts/shell/rules/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace belltime {
namespace {

using enum Position;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

template <class List, class Item> bool has(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool isOutside(Position position) {
    return position == outsideStanding || position == outsideOnFloor;
}

// Either limit is enough to make a move fail against a man of the wrong size.
bool hasSizeLimit(const MoveData& move) {
    return move.heightDiff != none || move.weightDiff != none;
}

// Where in the move sets a man can find himself with the initiative. Cheating is left out, since it ends where a punch
// or a slam would.
class ReachableCells {
public:
    // Starts with both men standing and follows every outcome until a whole pass adds no cell.
    // Cells are added while the set is being walked, which std::set allows: one that sorts ahead
    // is met in the same pass, one that sorts behind in the next.
    explicit ReachableCells(const StaticTables& tables) {
        reachByAnyStyle(standing, standing);
        for (std::size_t known = 0; known != cells_.size();) {
            known = cells_.size();
            for (const auto& [style, attacker, defender] : cells_) {
                interrupt(attacker, defender);
                for (const int number : tables.moveSet[style][attacker][defender]) {
                    attempt(tables.moveData[number], style, attacker, defender);
                }
            }
        }
    }

    bool contains(Style style, Position attacker, Position defender) const {
        return cells_.contains({style, attacker, defender});
    }

private:
    // For when another man takes the initiative. His style is not known from the cell, so every
    // style has to be allowed for.
    void reachByAnyStyle(Position attacker, Position defender) {
        for (const Style style : MoveSet::keys()) cells_.insert({style, attacker, defender});
    }

    // He tags his partner in, or is floored by a run-in.
    void interrupt(Position attacker, Position defender) {
        if (attacker == standing || attacker == inCorner) reachByAnyStyle(attacker, defender);
        // The man with the initiative goes down and his opponent takes over, so the two change
        // places in the cell. He lies outside if either man was outside, and otherwise on the mat.
        reachByAnyStyle(defender, isOutside(attacker) || isOutside(defender) ? outsideOnFloor : onMat);
    }

    // Adds a cell for each way the move can end. Where the attacker keeps the initiative his style
    // stays, and where he loses it the roles are swapped.
    void attempt(const MoveData& move, Style style, Position attacker, Position defender) {
        // A runner who is stopped ends up standing, so a blocked move from running against
        // standing leads to standing against standing.
        const auto halted = [](Position position) { return position == running ? standing : position; };
        // After a failure either man may act next: the thwarted one in his own style, or the other
        // in any style.
        const auto fail = [&](Position thwarted, Position other) {
            cells_.insert({style, thwarted, other});
            reachByAnyStyle(other, thwarted);
        };
        cells_.insert({style, move.attackFinish, move.defendFinish});
        if (move.block || hasSizeLimit(move)) fail(halted(attacker), halted(defender));
        // The attacker has already gone to where the move would take him, while the defender has
        // not moved.
        if (move.dodge) fail(move.attackFinish, defender);
        if (move.canBeCountered()) fail(attacker, defender);
        // The defender carries out the move himself, so he ends at the attacker's finish and the
        // attacker at the defender's.
        if (move.reverse) reachByAnyStyle(move.attackFinish, move.defendFinish);
        if (move.submission) fail(move.attackFinish, move.defendFinish);
    }

    // Style and position of the man with the initiative, then the position of his opponent. The
    // opponent's style is not kept.
    std::set<std::tuple<Style, Position, Position>> cells_;
};

class Moves : public testing::Test {
protected:
    // A move in one of the cells that offer it.
    struct Use {
        Style style;
        Position attacker;
        Position defender;
        int number;
        // Refers into the fixture's tables, so the uses may not be read once the tables have been
        // built again.
        const MoveData& move;

        std::string description() const {
            return concat("move ", number, ", ", move.name, ", from positions ", static_cast<int>(attacker), " and ",
                          static_cast<int>(defender));
        }
    };

    // A move gets one use for every cell that lists it, so the same number can turn up many times.
    Moves() {
        defineStaticTables(tables);
        for (const Style style : MoveSet::keys()) {
            for (const Position attacker : positions) {
                for (const Position defender : positions) {
                    for (const int number : tables.moveSet[style][attacker][defender]) {
                        uses.push_back({style, attacker, defender, number, tables.moveData[number]});
                    }
                }
            }
        }
    }

    static constexpr auto positions = ByPosition<int>::keys();
    StaticTables tables;
    std::vector<Use> uses;
};

TEST_F(Moves, BeginWithFourBlowsToTheHead) {
    const std::tuple<std::string_view, int, int> blows[] = {
        {"a chop to the throat", 25, 24},
        {"a forearm to the head", 20, 6},
        {"a headbutt", 30, 4},
        {"an elbow to the head", 25, 1},
    };
    for (int number = 1; number <= 4; ++number) {
        const MoveData& move = tables.moveData[number];
        EXPECT_EQ(std::tuple(move.name, move.damage, move.heightDiff), blows[number - 1]);
        EXPECT_TRUE(move.block && move.dodge && !move.reverse && !move.canBeCountered() && !move.submission);
        EXPECT_EQ(std::tuple(move.execTime, move.target, move.attackFinish, move.defendFinish, move.weightDiff),
                  std::tuple(5, BodyPart::head, standing, standing, none));
        // Two lines to choose from, with the third place left empty.
        EXPECT_THAT(move.text.elements, ElementsAre(1, 7, none));
    }
}

// Building into tables that are already full must replace the cells. If it added to them, the
// first cell would hold eight numbers instead of four.
TEST_F(Moves, OfAnAllRounderInTheCornerKeepTheirNumbersWhenBuiltAgain) {
    defineStaticTables(tables);
    const auto& against = tables.moveSet[Style::allRounder][inCorner];
    EXPECT_THAT(against[inCorner], UnorderedElementsAre(45, 60, 63, 64));
    EXPECT_THAT(against[onMat], UnorderedElementsAre(62, 28));
    EXPECT_THAT(against[standing], ElementsAre(61));
    for (const Position far : {outsideOnFloor, outsideStanding, running, turnbuckleTop}) {
        EXPECT_THAT(against[far], ElementsAre(77));
    }
}

// A move listed only in cells that cannot come up would never be seen, so uses in such cells do
// not count.
TEST_F(Moves, AllTurnUpInPlayAndUseEveryCommentaryLine) {
    const ReachableCells cells(tables);
    std::set<int> numbers;
    std::set<int> lines;
    for (const Use& use : uses) {
        if (!cells.contains(use.style, use.attacker, use.defender)) continue;
        numbers.insert(use.number);
        // Empty places go into the set as well, which does no harm because only the numbers from 1
        // up are looked for.
        lines.insert(use.move.text.begin(), use.move.text.end());
    }
    for (int number = 1; number <= tables.moveData.size(); ++number) EXPECT_TRUE(numbers.contains(number)) << number;
    for (int line = 1; line <= commentaryLines; ++line) EXPECT_TRUE(lines.contains(line)) << "line " << line;
}

TEST_F(Moves, TakeTimeAndAreNamedInTheCommentaryExactlyWhenTheyHurt) {
    for (const MoveData& move : tables.moveData.rows) {
        SCOPED_TRACE(move.name);
        const bool hurts = move.damage > 0;
        EXPECT_THAT(std::string(move.name), testing::ContainsRegex("^(a [^aeiou]|an [aeiou])"));
        EXPECT_GE(move.execTime, 1);
        EXPECT_EQ(move.target != BodyPart::noTarget, hurts);
        for (const int line : move.text) {
            if (line == none) continue;
            // Both names are left empty, so a # in the sentence can only have come from the move.
            // A move that does no damage must not be named.
            EXPECT_EQ(getCommentary("", "", "#", line).value_or("").find('#') != std::string::npos, hurts) << line;
            // Works both ways: a submission may use only these three lines, and no other move may
            // use them.
            EXPECT_EQ(line == 9 || line == 25 || line == 26, move.submission) << line;
        }
    }
}

TEST_F(Moves, FindAGiantTooHeavyToSlamOrSendFlyingButNotToStrikeOrHoldDown) {
    // Searched for anywhere in the name, so "plex" finds every kind of suplex.
    const auto lifts = testing::ContainsRegex("slam|plex|bomb|driver|backbreaker");
    for (const Use& use : uses) {
        // Through the air, into the ropes, out of the corner or over the top rope.
        const bool sendsFlying = std::any_of(use.move.text.begin(), use.move.text.end(), [](int line) {
            return line == 10 || line == 17 || line == 63 || line == 64;
        });
        if (sendsFlying) {
            // Nobody's size is looked at in a reversal, so one would let the smallest man throw a giant about.
            EXPECT_TRUE(use.move.weightDiff <= 150 && !use.move.reverse) << use.description();
        } else if (use.move.dodge || use.defender == onMat || use.move.name.ends_with("clothesline")) {
            // This comes before the test of the name, so a move that can be dodged, or is done to
            // a man on the mat, must have no weight limit whatever it is called.
            EXPECT_EQ(use.move.weightDiff, none) << use.description();
        } else if (testing::Value(std::string(use.move.name), lifts)) {
            EXPECT_TRUE(use.move.weightDiff <= 120 && !use.move.reverse) << use.description();
        }
    }
}

// Only a move that lands tells the referee who is outside.
TEST_F(Moves, ThroughTheRopesCannotBeDodgedOrReversed) {
    for (const Use& use : uses) {
        // True if either man changes sides between the ring and the outside.
        const bool crosses = isOutside(use.attacker) != isOutside(use.move.attackFinish) ||
                             isOutside(use.defender) != isOutside(use.move.defendFinish);
        EXPECT_FALSE(crosses && (use.move.dodge || use.move.reverse || use.move.submission)) << use.description();
        // In a reversal the men trade finishing places, so with one in the ring and one outside
        // both would cross the ropes.
        EXPECT_FALSE(use.move.reverse && isOutside(use.attacker) != isOutside(use.defender)) << use.description();
    }
}

// Works backwards from the attacker standing over a man on the mat. A cell joins the set when it
// offers a move that finishes in a cell already there, until a pass adds nothing. Every style must
// end with all 7 x 7 = 49 pairs.
TEST_F(Moves, LeadEvenTheSmallestManFromAnywhereToACover) {
    for (const Style style : MoveSet::keys()) {
        std::set<std::pair<Position, Position>> leadToCover{{standing, onMat}};
        for (std::size_t known = 0; known != leadToCover.size();) {
            known = leadToCover.size();
            for (const Use& use : uses) {
                // A small man cannot count on moves with a size limit, so there must be a way
                // without them.
                if (use.style != style || hasSizeLimit(use.move)) continue;
                if (!leadToCover.contains({use.move.attackFinish, use.move.defendFinish})) continue;
                leadToCover.insert({use.attacker, use.defender});
            }
        }
        EXPECT_EQ(leadToCover.size(), positions.size() * positions.size()) << static_cast<int>(style);
    }
}

TEST_F(Moves, GiveEachStyleSomeOfItsOwn) {
    for (const Style style : MoveSet::keys()) {
        std::set<int> own;
        for (const Use& use : uses) own.insert(use.number);
        // Starts from every move in use and strikes out those that another style also has, which
        // leaves the ones only this style can do.
        for (const Use& use : uses) {
            if (use.style != style) own.erase(use.number);
        }
        EXPECT_GE(own.size(), style == Style::allRounder ? 2U : 12U) << static_cast<int>(style);
    }
}

// What a commentary line says of where the two men were, and of where they are now.
using Places = std::vector<Position>;
// Each list holds the positions a sentence allows for one man before or after the move.
struct Claim {
    std::vector<int> lines;
    Places attackerWas, defenderWas, attackerIs, defenderIs;
};

std::vector<Claim> claims() {
    const Places ring{standing, running, onMat, inCorner, turnbuckleTop};
    const Places afoot{standing, running, inCorner};
    const Places outside{outsideStanding, outsideOnFloor};
    const Places down{onMat, outsideOnFloor};
    const Places up{standing, outsideStanding};
    const Places any{standing, running, onMat, inCorner, turnbuckleTop, outsideStanding, outsideOnFloor};
    return {
        {{2, 3, 4, 8, 10, 13, 14, 15, 19, 73}, afoot, afoot, {standing}, {onMat}},
        {{16, 52}, afoot, ring, ring, {onMat}},
        {{53}, any, down, any, down},
        {{12, 69}, up, down, up, up},
        {{17, 35, 36}, afoot, afoot, {standing}, {running}},
        {{20, 48}, down, any, up, any},
        {{33}, {onMat}, {onMat}, {standing}, {onMat}},
        {{46, 47}, down, {outsideOnFloor}, up, {outsideOnFloor}},
        {{27, 29}, afoot, {onMat}, {turnbuckleTop}, {onMat}},
        {{28, 30}, afoot, up, {turnbuckleTop}, up},
        {{31, 32, 38}, ring, outside, {outsideStanding}, outside},
        {{34}, afoot, afoot, {standing}, {inCorner}},
        {{37}, ring, {outsideStanding}, {outsideOnFloor}, {outsideOnFloor}},
        {{39}, outside, any, {standing}, any},
        {{40}, outside, {outsideOnFloor}, {standing}, {outsideOnFloor}},
        {{41}, {standing}, ring, {running}, ring},
        {{42}, outside, outside, any, {onMat}},
        {{43}, {turnbuckleTop}, any, {standing}, any},
        {{44, 45}, {turnbuckleTop}, ring, {standing, onMat}, {onMat}},
        {{49, 50, 51}, {standing, turnbuckleTop}, ring, {standing, onMat}, {onMat}},
        {{54, 55, 56, 70}, afoot, {inCorner}, {inCorner}, {inCorner}},
        {{57}, afoot, {turnbuckleTop}, {turnbuckleTop}, {turnbuckleTop}},
        {{58}, {inCorner}, {inCorner}, afoot, {turnbuckleTop}},
        {{59}, {inCorner}, any, {standing}, any},
        {{60}, ring, {turnbuckleTop}, {standing}, {onMat}},
        {{61, 63}, {standing}, {inCorner}, {standing}, {onMat}},
        {{62, 71}, {standing}, {inCorner}, {standing}, {standing}},
        {{64}, afoot, afoot, {standing}, {outsideOnFloor}},
        {{65}, ring, {onMat}, ring, outside},
        {{66}, {outsideStanding}, {outsideStanding}, outside, {outsideOnFloor}},
        {{67}, {standing}, {outsideOnFloor}, {standing}, {outsideStanding}},
        {{68}, {standing}, {outsideStanding}, {standing}, {standing}},
        {{72}, any, any, {standing}, {standing}},
    };
}

// Looks at every cell that offers the move, whether or not it can come up in play.
TEST_F(Moves, HaveCommentaryThatFitsWhereverTheyAreOffered) {
    for (const Claim& claim : claims()) {
        for (const int line : claim.lines) {
            for (const Use& use : uses) {
                if (!has(use.move.text, line)) continue;
                EXPECT_TRUE(has(claim.attackerWas, use.attacker) && has(claim.defenderWas, use.defender) &&
                            has(claim.attackerIs, use.move.attackFinish) &&
                            has(claim.defenderIs, use.move.defendFinish))
                    << "line " << line << " of " << use.description();
            }
        }
    }
}

} // namespace
} // namespace belltime
