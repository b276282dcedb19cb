/*
 * Lists the results of the card from the main event down to the opener, with the crowd's verdict
 * in the footer. The table supplies the rows, headers and outcomes, and `showResult` then writes
 * the middle column itself, because that column may need two texts of different size and colour.
 */
#include "scripts/events/rules/slot_filling.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/event_poster.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/table.h"

namespace belltime {
namespace {

void showResult(const Layer& layer, const BookedSegment& segment, Box box) {
    constexpr double extraHeight = 28;
    if (segment.textMatchResultExtra != "-") {
        // `box` is a copy, so it can be shortened here. This must come before `box.bottom()` is
        // read: a box 60 high becomes 32, and the extra text fills the 28 below it.
        box.height -= extraHeight;
        layer.paragraph(segment.textMatchResultExtra, {box.x, box.bottom(), box.width, extraHeight},
                        {.size = 20, .colour = textColourOrange});
    }
    layer.paragraph(segment.textMatchResult, box, {.size = 24, .colour = textColourYellow});
}

// A PPV has no TV rating to report, so its verdict stops at the crowd buzz.
std::string verdict(const GameState& game) {
    const std::string buzz = concat("Crowd Buzz: ", game.eventHeat);
    return game.eventType == EventType::ppv ? buzz : concat(buzz, " --- TV Rating: ", game.eventTVRating);
}

} // namespace

void scenes::fed_event_show_results(Page& page) {
    const GameState& game = page.game;
    eventPoster(page);

    Table table(page, {.top = 114, .rowHeight = 63, .textSize = 22, .fit = Fit::wrapAndShrink},
                {{"", 260, Align::right, textColourWhite}, {"", 730}, {"", 186, Align::left, textColourWhite}});
    for (int slot = mainEventSlot; slot >= openingSlot; --slot) {
        const BookedSegment& segment = game.bookedMatch[slot];
        // The middle cell stays empty for `showResult`. A promo has no outcome to show, so its
        // last cell is blank.
        const Table::Row row =
            table.addRow({segment.textMatchHeader, "", isMatchSlot(game, slot) ? segment.textMatchOutcome : ""});
        showResult(page, segment, row.box(1).inset(6, 1));
    }

    constexpr Box footer = across(626, 52, 730);
    page.headerPanel(footer);
    page.text(verdict(game), footer, {.size = 32});
    Button(page, rowButton, {1178, footer.centre().y}, {"Continue", page.linkTo("event_finances")});
    page.whenAutoPlaying(Millis{1000}, page.linkTo("event_finances"));
}

} // namespace belltime
