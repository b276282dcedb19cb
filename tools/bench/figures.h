/*
 * Times a piece of work in milliseconds, gathers such times for medians and percentiles, and
 * declares the printers that show them.
 */
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

// Taking a figure, and printing it beside its target.
namespace belltime {

template <class Work> double millisTaken(Work work) {
    // A steady clock, so that a change of the system time cannot distort a figure.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Timings {
public:
    // Inserts in order, which is what lets percentile index directly.
    void add(double millis);

    std::size_t count() const { return millis_.size(); }
    double percentile(int percent) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> millis_; // shortest first
};

void printFigure(std::string_view label, double figure, std::string_view unit);
void printFigure(std::string_view label, double figure, std::string_view unit, double most);

} // namespace belltime
