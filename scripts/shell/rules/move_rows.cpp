/*
 * Turns the short rows of the move table into full MoveData records. The three public functions
 * walk their lists and hand every entry to add, which finds the record by the move's number. Holds
 * get their submission mark afterwards, and changes of place are first recast as attacks of no
 * damage and no target.
 */
#include "scripts/shell/rules/move_rows.h"

namespace belltime::moveRows {
namespace {

MoveData& add(MoveTable& table, Ending ending, const Attack& attack) {
    const auto number = static_cast<std::size_t>(attack.move);
    // Moves count from one, so move 5 goes into rows[4]. The rows grow as needed, whatever order
    // the moves come in.
    if (table.rows.size() < number) table.rows.resize(number);

    MoveData& row = table.rows[number - 1];
    // An empty name marks a row that nobody has written yet.
    platform::check(row.name.empty(), "a move is written down once");
    row = {
        .name = attack.name,
        .block = attack.defences.block,
        .dodge = attack.defences.dodge,
        .reverse = attack.defences.reverse,
        .counter = attack.defences.counter ? "a counter" : "none",
        .damage = attack.damage,
        .execTime = attack.seconds,
        .target = attack.target,
        .attackFinish = ending.attacker,
        .defendFinish = ending.defender,
        .text = {{attack.lines.first, attack.lines.second, attack.lines.third}},
        .heightDiff = attack.inchesTaller,
        .weightDiff = attack.poundsHeavier,
    };
    return row;
}

} // namespace

void addAttacks(MoveTable& table, Ending ending, std::initializer_list<Attack> attacks) {
    for (const Attack& attack : attacks) add(table, ending, attack);
}

void addHolds(MoveTable& table, Ending ending, std::initializer_list<Attack> holds) {
    for (const Attack& hold : holds) add(table, ending, hold).submission = true;
}

void addChangesOfPlace(MoveTable& table, std::initializer_list<ChangeOfPlace> changes) {
    for (const ChangeOfPlace& change : changes) {
        // The height limit is left out here and stays `any`.
        add(table, change.ending,
            {change.move, change.name, change.defences, 0, change.seconds, BodyPart::noTarget, change.lines,
             change.poundsHeavier});
    }
}

} // namespace belltime::moveRows
