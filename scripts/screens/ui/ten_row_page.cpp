/*
 * Lays out a page of ranked wrestlers as a table whose middle columns the caller supplies. A
 * screen describes its slots in a ListPage, which pageOfBlock can fill from a ranking block, and
 * hands it to tenRowPage with the columns. Each wrestler's "Stats" button stores his id in
 * statsIndex before going to the profile, while a rank button moves pageStart and goes to a relay
 * screen.
 */
#include "scripts/screens/ui/ten_row_page.h"

#include "scripts/screens/rules/list_wording.h"
#include "scripts/screens/ui/columns.h"
#include "scripts/screens/ui/figure_colours.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr std::size_t injuryColumn = 1;
constexpr Size injuryMarker{36, 36};

Table tableOf(const Page& page, const std::vector<ListColumn>& columns) {
    // Rows must give their cells in this same order: place, injury marker, the caller's columns,
    // then the button. injuryColumn is the index of the second.
    std::vector<Column> all{labelColumn(76), {"", injuryMarker.width}};
    for (const ListColumn& column : columns) all.push_back({"", column.width, column.align});
    all.push_back(buttonColumn());
    return {page, {.top = 14, .rowHeight = 61, .fit = Fit::wrapAndShrink}, std::move(all)};
}

void addEmptyRow(Table& table, int place, const std::vector<ListColumn>& columns) {
    std::vector<Cell> cells{placeLabel(place), ""};
    for (const ListColumn& column : columns) cells.emplace_back(std::string(column.whenEmpty), textColourWhite);
    table.addRow(cells);
}

} // namespace

// pageStart is a slot number in the whole ranking, not a place in the block. With a block that
// starts at slot 51 and a pageStart of 61, the first place shown is 11.
ListPage pageOfBlock(const GameState& game, FedId fed) {
    return {.slots = game.fedRankingSlot.slice(game.pageStart, placesOnPage),
            .firstPlace = game.pageStart - blockStart(game, fed) + 1,
            .profile = "show_fed_stats",
            .marksInjuries = true};
}

void tenRowPage(Page& page, const ListPage& list, const std::vector<ListColumn>& columns) {
    page.background("wrestling_rankings_bkgnd.jpg");
    Table table = tableOf(page, columns);
    int place = list.firstPlace;
    for (const WrestlerId id : list.slots) {
        if (id == nobody) {
            // An empty slot still uses up a place, so the rows after it keep their numbers.
            addEmptyRow(table, place++, columns);
            continue;
        }
        const Wrestler& wrestler = page.game.wrestler[id];
        std::vector<Cell> cells{{placeLabel(place++), fedColour(wrestler.fed, list.pickedOut)}, ""};
        for (const ListColumn& column : columns) cells.push_back(column.cellOf(wrestler));

        const Table::Row row = table.addRow(cells);
        if (list.marksInjuries && wrestler.isInjured) row.picture(injuryColumn, "indicator_injury.png", injuryMarker);
        // The cells leave out the button, so their count is the index of its column: three given
        // columns make five cells, 0 to 4, and the button goes in 5.
        row.button(cells.size(), statsCommand(page, id, list.profile));
    }
}

Command statsCommand(Page& page, WrestlerId id, std::string_view profile) {
    return {"Stats", [&page, id, profile] {
                page.game.statsIndex = id;
                page.goTo(profile);
            }};
}

Command rankCommand(Page& page, FedId fed, int placesBefore, std::string_view relay) {
    return {concat("Rank\n", placesBefore + 1, "-", placesBefore + placesOnPage), [&page, fed, placesBefore, relay] {
                // The block's start is looked up when the button is pressed, not when it is made.
                page.game.pageStart = blockStart(page.game, fed) + placesBefore;
                page.goTo(relay);
            }};
}

Cell ageCell(const Wrestler& wrestler) {
    return concat(wrestler.age, " y/o");
}

} // namespace belltime
