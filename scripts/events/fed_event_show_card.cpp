/*
 * Shows the booked card as a poster, one panel to a slot, and starts the event either attended or
 * simulated. `bill` fixes the place and type sizes of each slot, and its keys drive the drawing,
 * so it must have an entry for each slot that is to appear.
 */
#include "scripts/events/rules/card_running.h"
#include "scripts/events/scenes.h"
#include "scripts/events/ui/event_poster.h"

namespace belltime {
namespace {

struct Billing {
    Box box;
    double headerSize;
    double lineUpSize;
};

constexpr Box atLeft(double top) {
    return {48, top, 588, 96};
}
// The left column ends at 48 + 588 = 636 and this one begins at 48 + 596 = 644, which leaves a gap
// of 8.
constexpr Box atRight(double top) {
    return atLeft(top).movedBy({596, 0});
}

// The higher a segment stands on the bill, the bigger its type.
constexpr OneBased<Billing, mainEventSlot> bill{{{
    {across(542, 78, 800), 18, 22},
    {atLeft(440), 22, 24},
    {atRight(440), 22, 24},
    {atLeft(338), 22, 26},
    {atRight(338), 22, 26},
    {atLeft(236), 22, 26},
    {atRight(236), 22, 26},
    {across(116, 114, 1184), 24, 34},
}}};

void showSegment(const Layer& layer, const BookedSegment& segment, const Billing& billing) {
    const Box& box = billing.box;
    // The header takes its type size plus 10 and the line-up gets the rest: in a box 96 high with
    // type of 22, that is 32 and 64.
    const Box header{box.x, box.y, box.width, billing.headerSize + 10};
    const Box lineUp{box.x, header.bottom(), box.width, box.height - header.height};
    layer.panel(box);
    layer.headerPanel(header);
    layer.text(segment.textMatchHeader, header, {.size = billing.headerSize});
    layer.paragraph(segment.textMatchLineUp, lineUp.inset(12, 2),
                    {.size = billing.lineUpSize, .colour = textColourYellow});
}

Action starting(Page& page, Viewing viewing) {
    return [&page, viewing] {
        // The card has to be started before the change of scene, so that `run_card` finds it under
        // way.
        startCard(page.game, viewing);
        page.goTo("run_card");
    };
}

} // namespace

void scenes::fed_event_show_card(Page& page) {
    eventPoster(page);
    for (const int slot : bill.keys()) showSegment(page, page.game.bookedMatch[slot], bill[slot]);
    bottomButtonBar(
        page, {{"Attend\nEvent", starting(page, Viewing::attend)}, {"Sim\nEvent", starting(page, Viewing::simulate)}});
    page.whenAutoPlaying(Millis{0}, starting(page, Viewing::simulate));
}

} // namespace belltime
