/*
 * Keeps timings sorted and prints figures as aligned rows, with a verdict beside those that have a
 * target.
 */
#include "tools/bench/figures.h"

#include "platform/check.h"
#include "scripts/shell/rules/text.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace belltime {
namespace {

void printRow(std::string_view label, double figure, std::string_view remark) {
    std::cout << std::left << std::setw(56) << label << std::right << std::setw(8) << fixed(figure, 1) << ' ' << remark
              << '\n';
}

} // namespace

void Timings::add(double millis) {
    millis_.insert(std::upper_bound(millis_.begin(), millis_.end(), millis), millis);
}

// Of 21 timings the 50th percentile is at index 21 * 50 / 100 = 10, the middle one. The 100th
// would be index 21, which the minimum brings back to 20, the slowest.
double Timings::percentile(int percent) const {
    platform::check(!millis_.empty(), "something has been timed");
    return millis_[std::min(count() * percent / 100, count() - 1)];
}

void printFigure(std::string_view label, double figure, std::string_view unit) {
    printRow(label, figure, unit);
}

void printFigure(std::string_view label, double figure, std::string_view unit, double most) {
    std::string remark(unit);
    // Units are brought to six characters so that the targets line up.
    remark.resize(6, ' ');
    printRow(label, figure, concat(remark, most, " at most", figure > most ? "    MISSED" : ""));
}

} // namespace belltime
