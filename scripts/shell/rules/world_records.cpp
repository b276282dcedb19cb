/*
 * Keeps the table of world records: a row is stamped with its holder's name and the world's date,
 * and the figure is written through the row that `takeRecord` returns.
 */
#include "scripts/shell/rules/world_records.h"

namespace belltime {

void defineWorldRecords(World& world) {
    world.worldRecord = {};
    WorldRecord& youngest = world.worldRecord[Record::youngest];
    // Youngest is beaten by a lower age, so it starts high.
    youngest.recordYears = youngest.recordMonths = youngest.recordWeeks = 99;
}

WorldRecord& takeRecord(World& world, Record record, const Wrestler& holder) {
    WorldRecord& row = world.worldRecord[record];
    row.holder = holder.name;
    row.week = world.week;
    row.month = world.month;
    row.year = world.year;
    return row;
}

bool challengeRecord(World& world, Record record, const Wrestler& challenger, double figure) {
    // An equal figure leaves the record where it is.
    if (figure <= world.worldRecord[record].record) return false;
    takeRecord(world, record, challenger).record = figure;
    return true;
}

} // namespace belltime
