#pragma once

#include "scripts/calendar/ui/profile.h"
#include "scripts/shell/ui/table.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace belltime {

struct ListColumn {
    double width = 0;
    Align align = Align::left;
    std::function<Cell(const Wrestler&)> cellOf;
    std::string_view whenEmpty = "-";
};

// Ten slots of a list of wrestlers.
struct ListPage {
    std::span<const WrestlerId> slots;
    int firstPlace = 1;
    std::string_view profile; // the screen that "Stats" opens
    bool marksInjuries = false;
    FedId pickedOut = noFed; // the fed whose wrestlers' places are yellow
};

// The page of a fed's block, or the free agents', that begins at `pageStart`.
ListPage pageOfBlock(const GameState& game, FedId fed);

// Each row has its place, then the columns, then the way to the wrestler's profile.
void tenRowPage(Page& page, const ListPage& list, const std::vector<ListColumn>& columns);

Command statsCommand(Page& page, WrestlerId id, std::string_view profile);

// Opens the page that begins after so many places of a block, by way of the relay screen that rebuilds the list.
Command rankCommand(Page& page, FedId fed, int placesBefore, std::string_view relay);

Cell ageCell(const Wrestler& wrestler);

} // namespace belltime
