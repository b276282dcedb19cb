/*
 * Puts a wrestler's injury record into words and supplies the figures for his health map. The
 * summary picks its verdict by the weeks that he loses in an average year, while the report on a
 * body part looks only at his present injury there. All of it reads the record and changes
 * nothing.
 */
#include "scripts/calendar/rules/physio_report.h"

#include "scripts/shell/rules/steps.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wrestler_standing.h"

#include <algorithm>

namespace belltime {
namespace {

// The highest step stands first, because the first one that the figure is above decides. Each text
// brings its own leading space or comma, as it is joined straight onto "it would appear that".
constexpr Step<std::string_view> verdictByWeeksLost[] = {
    {38, " he's just not physically cut out for the wrestling business. He'd be better off with an office job!"},
    {26, " he's a bit injury prone, and spends a lot of his time unable to wrestle."},
    {13, " he's had a bit of a problem with injuries during his career."},
    {6, ", although he's suffered from occasional injuries, they've never troubled him too much."},
};
constexpr std::string_view bestVerdict = " he's pretty bulletproof when it comes to injuries.";

// The order has to follow `BodyPart`, which is the index. These names serve only the line for an
// uninjured part.
constexpr OneBased<std::string_view, 5, BodyPart> partNames{
    {"his head", "his back", "the front of his torso", "his arms", "his legs"}};

// The weeks that he has yet to sit out count too. His injuries heal side by side.
double weeksLostEachYear(const Calendar& today, const Wrestler& wrestler) {
    int weeksToCome = 0;
    for (const Injury& injury : wrestler.injury) weeksToCome = std::max(weeksToCome, injury.recoveryWeeks);
    // At least one year, so that a debut this year does not divide by zero. Five years after his
    // debut, with 40 weeks lost and injuries that need 6 and 10 more, he comes to (40 + 10) / 5 =
    // 10 weeks a year, which is above 6 but not 13 and so gives the mildest of the four stepped
    // verdicts.
    const double years = std::max(today.year - wrestler.debutYear, 1);
    return (wrestler.weeksLostToInjuries + weeksToCome) / years;
}

} // namespace

std::string physioSummary(const Calendar& today, const Wrestler& wrestler) {
    return concat(wrestler.name, " is currently ", wrestler.isInjured ? "injured" : "uninjured", ". Since ",
                  wrestler.debutMonth, " ", wrestler.debutYear, ", he's suffered from ", wrestler.totalInjuries,
                  " injuries, rendering him unable to wrestle for a total of ", wrestler.weeksLostToInjuries,
                  " weeks. From his medical record, it would appear that",
                  firstAbove(verdictByWeeksLost, weeksLostEachYear(today, wrestler), bestVerdict));
}

std::string bodyPartReport(const Wrestler& wrestler, BodyPart part) {
    if (!isPartInjured(wrestler, part)) return concat("He currently has no injuries to ", partNames[part], ".");
    const Injury& injury = wrestler.injury[part];
    return concat("He is currently suffering from ", injury.name, ", and needs ", injury.recoveryWeeks,
                  " more weeks to recover.");
}

double conditionOnMap(const Wrestler& wrestler, BodyPart part) {
    const double condition = wrestler.condition[part];
    // The worse of the two counts: a front at 90 with a back at 55 shows 55. Other parts, the back
    // included, give their own figure.
    return part == BodyPart::frontTorso ? std::min(condition, wrestler.condition[BodyPart::back]) : condition;
}

} // namespace belltime
