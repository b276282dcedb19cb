/*
 * Lays out the closing screen of a segment from top to bottom: heading, story, crowd buzz and the
 * button that leads to post_fight_tasks. The story is measured before it is drawn, so that a short
 * one stands in the middle of its box. heightOf serves both passes, which keeps the measuring and
 * the drawing in step.
 */
#include "scripts/match/ui/report_screen.h"

#include "scripts/match/ui/segment_heading.h"
#include "scripts/shell/rules/text.h"

namespace belltime {
namespace {

constexpr Box story = across(108, 424, 1220);
constexpr Box buzz = across(544, 68, 480);
constexpr double plateHeight = 92;
constexpr double plateMargin = 12;
constexpr double sentenceSize = 32;

// A line with a corner is a name on a plate, 92 + 2 * 12 = 116 points high. Other lines count as
// one or two lines of text by their line breaks alone, whatever their length.
double heightOf(const ReportLine& line) {
    if (line.corner != Corner::none) return plateHeight + 2 * plateMargin;
    const bool hasTwoLines = line.text.find('\n') != std::string::npos;
    return hasTwoLines ? 104 : 48;
}

void tellStory(const Page& page, const std::vector<ReportLine>& lines, const NameLook& names) {
    // Start at the middle and go up by half of each height: a plate and two single lines make 212,
    // so the first line starts at 320 - 106 = 214.
    double top = story.centre().y;
    for (const ReportLine& line : lines) top -= heightOf(line) / 2;
    for (const ReportLine& line : lines) {
        if (line.corner == Corner::none) {
            page.text(line.text, across(top, heightOf(line), story.width), {.size = sentenceSize});
        } else {
            const Box plate = across(top + plateMargin, plateHeight, names.plateWidth);
            namePlate(page, line.text, line.corner, plate, names.textSize);
        }
        top += heightOf(line);
    }
}

} // namespace

void showReport(Page& page, const SegmentReport& report, const NameLook& names) {
    page.background("wrestling_match_results_bkgnd.jpg");
    segmentHeading(page, report.title);
    tellStory(page, report.lines, names);
    page.headerPanel(buzz);
    page.text(concat("Crowd Buzz: ", page.game.matchHeat), buzz, {.size = 40});
    bottomButtonBar(page, {{"Continue", page.linkTo("post_fight_tasks")}});
}

} // namespace belltime
