/*
 * Fills the fixed tables the game reads and looks up venues in them. defineStaticTables must run
 * before either lookupVenue, since both read the rows that defineVenues puts in. The order of the
 * rows matters, because a venue can also be fetched by its row.
 */
#include "scripts/shell/rules/tables.h"

#include "scripts/shell/rules/move_sets.h"
#include "scripts/shell/rules/moves.h"

namespace belltime {
namespace {

// Each body part has five levels, and the figures never fall from one to the next: the arms go 3,
// 3, 8, 16, 24. The texts carry their own article where they need one, so they can stand inside a
// sentence.
void defineInjuries(StaticTables& tables) {
    // clang-format off
    tables.injuryData[BodyPart::head].level.elements = {{
        {"a concussion", 2}, {"a broken nose", 4}, {"a broken jaw", 8}, {"a fractured skull", 24},
        {"a broken neck", 48}}};
    tables.injuryData[BodyPart::back].level.elements = {{
        {"a lacerated back", 2}, {"a bruised kidney", 3}, {"a strained back", 4}, {"a herniated disc in his back", 8},
        {"a broken back", 36}}};
    tables.injuryData[BodyPart::frontTorso].level.elements = {{
        {"bruised abdominal muscles", 2}, {"a cracked rib", 4}, {"a broken collarbone", 8}, {"several broken ribs", 12},
        {"a torn pectoral muscle", 28}}};
    tables.injuryData[BodyPart::arms].level.elements = {{
        {"a sprained wrist", 3}, {"tennis elbow", 3}, {"a dislocated elbow", 8}, {"a dislocated shoulder", 16},
        {"a broken arm", 24}}};
    tables.injuryData[BodyPart::legs].level.elements = {{
        {"a sprained ankle", 2}, {"a fractured ankle", 4}, {"torn knee ligaments", 16}, {"a torn quadricep muscle", 24},
        {"a broken leg", 32}}};
    // clang-format on
}

void defineVenues(StaticTables& tables) {
    tables.venue.elements = {{
        {"School Gym", 100, 25, 0},
        {"Small Hall", 500, 300, 0},
        {"Medium Hall", 1000, 3000, 0},
        {"Large Hall", 5000, 20'000, 5},
        {"Small Arena", 10'000, 75'000, 10},
        {"Medium Arena", 20'000, 125'000, 10},
        {"Large Arena", 30'000, 200'000, 10},
        {"Small Stadium", 45'000, 400'000, 10},
        {"Medium Stadium", 60'000, 750'000, 15},
        {"Massive Stadium", 80'000, 1'500'000, 15},
    }};
}

void defineMatchTypes(StaticTables& tables) {
    // The "null" of the promo is ordinary text, so a test for an empty string does not catch it.
    tables.matchType.elements = {{
        {"Promo Spot", 1, "scripts.player_fed_book_promo", "null", "scripts.fed_event_run_promo"},
        {"Singles", 2, "scripts.player_fed_book_singles", "scripts.tale_of_tape_singles", "scripts.run_match_singles"},
        {"Tag Team", 4, "scripts.player_fed_book_tag", "scripts.tale_of_tape_tag", "scripts.run_match_tag"},
    }};
}

} // namespace

void defineStaticTables(StaticTables& tables) {
    defineMoves(tables);
    defineMoveSets(tables);
    defineInjuries(tables);
    defineVenues(tables);
    defineMatchTypes(tables);
}

Venue lookupVenue(const StaticTables& tables, std::string_view name) {
    // The match is exact, and the first venue of that name wins.
    for (const Venue& venue : tables.venue) {
        if (venue.name == name) return venue;
    }
    // The result holds a view of the caller's text, not a copy, so that text must outlive the
    // venue.
    return {.name = name};
}

Venue lookupVenue(const StaticTables& tables, int row) {
    return tables.venue[row];
}

} // namespace belltime
