/*
 * Shows the health of the wrestler at `statsIndex` as a tinted body map on the left and written
 * findings on the right, both taken from the physio's rules.
 */
#include "scripts/calendar/rules/physio_report.h"
#include "scripts/calendar/scenes.h"
#include "scripts/calendar/ui/profile.h"
#include "scripts/calendar/ui/report.h"
#include "scripts/shell/rules/steps.h"

namespace belltime {
namespace {

constexpr Box chart{profileBody.x, profileBody.y + 13, 340, 470};
// Takes the width that the chart leaves, less a gap of 16: a body 800 wide would give 800 - 340 -
// 16 = 444.
constexpr Box findings{chart.right() + 16, profileBody.y, profileBody.width - chart.width - 16, profileBody.height};

// The lowest limit stands first, because the first one that the condition is below decides. A
// condition of 45 is red, one from 60 up to just short of full is orange, and full condition
// passes both and stays green.
constexpr Step<Colour> tintByCondition[] = {{60, textColourRed}, {fullCondition, textColourOrange}};

struct MapPiece {
    BodyPart part;
    std::string_view picture;
};
// The back has no piece of its own, since `conditionOnMap` lets the torso show the worse of the
// two.
constexpr MapPiece mapPieces[] = {
    {BodyPart::frontTorso, "health_map_torso.png"},
    {BodyPart::head, "health_map_head.png"},
    {BodyPart::arms, "health_map_arms.png"},
    {BodyPart::legs, "health_map_legs.png"},
};

constexpr OneBased<const char*, 5, BodyPart> partLabels{{"Head:", "Back:", "Front Torso:", "Arms:", "Legs:"}};

void healthMap(const Page& page, const Wrestler& wrestler) {
    page.picture("health_bkgnd.jpg", chart);
    for (const MapPiece& piece : mapPieces) {
        const Colour tint = firstBelow(tintByCondition, conditionOnMap(wrestler, piece.part), textColourGreen);
        // All pieces share one box, so where a part sits on the body has to come from within its
        // picture.
        page.picture(piece.picture, Box::around(chart.centre(), {300, 440})).setTint(tint);
    }
}

} // namespace

void scenes::show_physio(Page& page) {
    const Wrestler& wrestler = page.game.wrestler[page.game.statsIndex];
    page.background("wrestling_physio_bkgnd.jpg");
    profileHeader(page);
    healthMap(page, wrestler);

    Report report(page, findings, 165);
    report.add("Summary:", physioSummary(page.game, wrestler), 165);
    for (const BodyPart part : bodyParts) report.add(partLabels[part], bodyPartReport(wrestler, part), 67);

    profileNavBar(page, ProfileView::physio);
}

} // namespace belltime
