/*
 * Measures what builds up over long play: peak memory across ten years on the screens, the time of
 * a game year early and late in a career, and the load of an idle window. The memory run drives a
 * Sitting through the real screens, while the year run uses a Career and draws nothing. The idle
 * run leaves the measuring to a script in another process and only reads its answer.
 */
#include "tools/bench/long_run_figures.h"

#include "scripts/shell/rules/text.h"
#include "tools/bench/figures.h"
#include "tools/bench/programs.h"
#include "tools/bench/sitting.h"
#include "tools/career/career.h"
#include "tools/career/manager.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace belltime {
namespace {

// The most that has been resident so far. The figure of the moment swings by whole pictures as they come and go.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Skips word by word to the label, after which the number in kilobytes follows. If the label
    // is not there the stream has failed, the number stays 0, and the check below catches it.
    while (status >> word && word != "VmHWM:") {}
    double kilobytes = 0;
    status >> kilobytes;
    platform::check(kilobytes > 0, "the kernel tells how much memory is in use");
    return kilobytes / 1024;
}

// Drawing every screen of every day would take minutes, so only one week of each month is drawn, and each in its turn.
void autoPlayAYear(Harness& harness) {
    GameState& game = harness.game();
    // The starting year is kept, so the loop ends as soon as the game's own year moves on.
    for (const int year = game.year; game.year == year;) {
        if (harness.scene() == "game") manageFed(game);
        harness.wait(platform::Millis{1000});
        // The remainder picks the week: month number 1 draws week 2, and a month number that
        // weeksInMonth divides draws week 1.
        if (game.week - 1 == monthNumber(game.month) % weeksInMonth) harness.draw();
    }
}

// A figure of 110 over a base of 100 gives 10; one below the base gives a negative percentage.
double percentAbove(double figure, double base) {
    return 100 * (figure / base - 1);
}

} // namespace

void printMemoryFigures() {
    Settings settings = buildSettings();
    settings.debugAutoPlay = true;
    Sitting sitting(settings);
    sitting.resume(Career(1, zuz, Management::diligent).game());

    OneBased<double, 10> peakByYear;
    // The kernel's peak never falls while the process runs, so each entry is at least as high as
    // the one before.
    for (double& peak : peakByYear) {
        autoPlayAYear(sitting.harness());
        peak = peakMegabytes();
    }
    for (const int year : {1, 5, 10}) {
        printFigure(concat("Peak resident memory by the end of year ", year), peakByYear[year], "MB", 100);
    }
    printFigure("  Growth from year 1 to year 10", percentAbove(peakByYear[10], peakByYear[1]), "%", 5);
}

void printYearFigures() {
    constexpr int careers = 7;
    Timings first;
    Timings thirtieth;
    for (int seed = 1; seed <= careers; ++seed) {
        Career career(seed, zuz, Management::diligent);
        first.add(millisTaken([&] { career.playYears(1); }));
        // Years 2 to 29 pass untimed, which makes the next year played the thirtieth.
        career.playYears(28);
        thirtieth.add(millisTaken([&] { career.playYears(1); }));
    }
    printFigure("Year 1 on the rules alone, median", first.median(), "ms", 250);
    printFigure("Year 30, median", thirtieth.median(), "ms", 250);
    printFigure("  Above year 1", percentAbove(thirtieth.median(), first.median()), "%", 20);
}

void printIdleFigures() {
    const auto percent = outputOf({besideTheBenchmark("idle_window.sh"), besideTheBenchmark("belltime")});
    if (percent) {
        printFigure("The window idle on the hub, share of a core", std::strtod(percent->c_str(), nullptr), "%", 1);
    } else {
        std::cout << "Not measured: the window did not reach the hub. This needs xvfb-run and xdotool.\n";
    }
}

} // namespace belltime
