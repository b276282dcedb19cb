// bench [SECTION]: measures the game's balance and speed, and prints the figures of every section or of the one named.

#include "tools/bench/long_run_figures.h"
#include "tools/bench/match_figures.h"
#include "tools/bench/screen_figures.h"

#include <iostream>
#include <string_view>

namespace {

struct Section {
    std::string_view name;
    void (*print)();
};

constexpr Section sections[] = {
    {"memory", belltime::printMemoryFigures}, // first, before the others have left their mark on the process
    {"opening", belltime::printOpeningFigures}, {"touches", belltime::printTouchFigures},
    {"saves", belltime::printSaveFigures},      {"years", belltime::printYearFigures},
    {"idle", belltime::printIdleFigures},       {"matches", belltime::printMatchFigures},
};

int explainUsage() {
    std::cerr << "usage: bench [SECTION]\nsections:";
    for (const Section& section : sections) std::cerr << ' ' << section.name;
    std::cerr << '\n';
    return 2;
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount > 2) return explainUsage();

    bool hasPrinted = false;
    for (const Section& section : sections) {
        if (argumentCount == 2 && section.name != arguments[1]) continue;
        std::cout << "== " << section.name << '\n';
        section.print();
        hasPrinted = true;
    }
    return hasPrinted ? 0 : explainUsage();
}
