/*
 * Plays the same number of singles and tag matches and prints the two results side by side, one
 * statistic to a row. Both trials are finished before the first row is printed. The aims are plain
 * text for the reader to compare with the singles column; nothing here tests a figure against
 * them.
 */
#include "tools/bench/match_figures.h"

#include "scripts/shell/rules/text.h"
#include "tools/bench/match_trial.h"

#include <iomanip>
#include <iostream>

namespace belltime {
namespace {

constexpr int matchesOfEachKind = 10'000;

void printRow(std::string_view label, std::string_view singles, std::string_view tag, std::string_view aim) {
    std::cout << std::left << std::setw(32) << label << std::right << std::setw(10) << singles << std::setw(10) << tag
              << "    " << aim << '\n';
}

} // namespace

void printMatchFigures() {
    const MatchTrial singles = runMatchTrial(SegmentKind::singles, matchesOfEachKind);
    const MatchTrial tag = runMatchTrial(SegmentKind::tagTeam, matchesOfEachKind);
    // Takes a member function of MatchTrial and its arguments, and calls it on both trials, so
    // that the two columns of a row cannot show different statistics.
    const auto print = [&](std::string_view label, std::string_view aim, int decimals, auto figure, auto... arguments) {
        printRow(label, fixed((singles.*figure)(arguments...), decimals), fixed((tag.*figure)(arguments...), decimals),
                 aim);
    };

    printRow(concat(matchesOfEachKind, " matches each"), "singles", "tag", "aim for singles");
    print("Pinfall, %", "60 to 82", 2, &MatchTrial::percentBy, Finish::pinfall);
    print("Submission, %", "12 to 30", 2, &MatchTrial::percentBy, Finish::submission);
    print("Other finishes, %", "2 to 12", 2, &MatchTrial::percentByOtherFinishes);
    // These rows break down the one above, which is worked out as whatever pinfalls and
    // submissions leave of 100.
    for (const Finish finish : {Finish::dq, Finish::countout, Finish::doubleCountout, Finish::timeLimit}) {
        print(concat("  ", finish), "some", 2, &MatchTrial::percentBy, finish);
    }
    print("Median length, minutes", "6 to 14", 1, &MatchTrial::minutesAtPercentile, 50);
    print("  One in ten shorter than", "", 1, &MatchTrial::minutesAtPercentile, 10);
    // The 90th percentile is the length that about one match in ten exceeds, just as the 99th
    // stands for one in a hundred.
    print("  One in ten longer than", "", 1, &MatchTrial::minutesAtPercentile, 90);
    print("  One in a hundred longer than", "", 1, &MatchTrial::minutesAtPercentile, 99);
    print("Injuries, % of appearances", "2 to 7", 2, &MatchTrial::percentInjured);
    print("Matches a second", "20000 or more", 0, &MatchTrial::matchesPerSecond);
}

} // namespace belltime
