/*
 * Times what a player waits for: the start, a new game, touches, simulated events, saving and
 * loading. Apart from the start, which runs a separate process, the work goes through a Sitting,
 * whose taps include the drawing that follows. The touch and save figures first resume a ten-year
 * career, so that they are taken on a world with a long history. Sections share no state, but
 * within one the steps follow on from each other on the same Sitting.
 */
#include "tools/bench/screen_figures.h"

#include "scripts/shell/rules/text.h"
#include "scripts/shell/saves/slots.h"
#include "tools/bench/figures.h"
#include "tools/bench/programs.h"
#include "tools/bench/sitting.h"
#include "tools/career/career.h"
#include "tools/harness/random_player.h"

#include <fstream>

namespace belltime {
namespace {

// An odd number, so that the median is a real middle value: index 10 of 0 to 20.
constexpr int repeats = 21;
// Counts all gestures the random player makes, so fewer touches than this may be timed.
constexpr int gestures = 3000;
constexpr std::size_t simulatedPpvs = 60;

// By then every wrestler who has been on a card has a full history, and a save is as large as it gets.
void resumeAfterTenYears(Sitting& sitting) {
    Career career(1, zuz, Management::diligent);
    career.playYears(10);
    sitting.resume(career.game());
}

// A process of its own, so that loading the libraries counts. So does its exit.
Timings timeStarts() {
    const ScratchFolder folder;
    const std::filesystem::path commands = folder.path() / "commands";
    // The temporary stream closes at the end of the statement, so the command is on disk before
    // the child opens it as its input.
    std::ofstream(commands) << "look\n";

    Timings starts;
    for (int run = 0; run < repeats; ++run) {
        starts.add(millisTaken([&] {
            const auto answer = outputOf({besideTheBenchmark("playtest"), "--saves", folder.path()}, commands);
            // Without this a playtest that failed at once would count as a very quick start.
            platform::check(answer.has_value(), "playtest shows the title screen");
        }));
    }
    return starts;
}

bool isSlotScreen(std::string_view scene) {
    return scene == "save_screen" || scene == "load_screen" || scene == "start_load_game";
}

struct TouchTimings {
    Timings ordinary;
    Timings advances; // among the ordinary ones
    Timings slotScreens;
};

TouchTimings timeRandomTouches(Harness& harness) {
    RandomPlayer player(harness, 1);
    TouchTimings timings;
    for (int count = 0; count < gestures; ++count) {
        // Asked before the gesture, since it may leave the screen. A touch that leads into or out
        // of a slot screen belongs with the slot screens, which have a looser target of 150 ms
        // against 50.
        const bool wasOnSlotScreen = isSlotScreen(harness.scene());
        // The choice of a gesture is made outside the timed part.
        const Gesture gesture = player.decide();
        const double millis = millisTaken([&] {
            gesture.playOn(harness);
            harness.draw();
        });

        // Other gestures are still played, as they move the game on, but their times are dropped.
        if (gesture.kind != Gesture::Kind::touch) continue;
        (wasOnSlotScreen || isSlotScreen(harness.scene()) ? timings.slotScreens : timings.ordinary).add(millis);
        if (gesture.words == "Advance\nGame") timings.advances.add(millis);
    }
    return timings;
}

// Every screen of news on the way to the results counts, touched away at once.
void simulateEvent(Sitting& sitting) {
    Harness& harness = sitting.harness();
    sitting.tap("Sim\nEvent");
    // The number of news screens differs from event to event, so this goes on until the scene
    // changes.
    while (harness.scene() == "post_fight_tasks") {
        harness.touch(platform::visibleBand.centre());
        harness.draw();
    }
}

// Only the computer's feds put on shows: the player's own days are passed over.
Timings timeSimulatedPpvs(Sitting& sitting) {
    Harness& harness = sitting.harness();
    Timings events;
    while (events.count() < simulatedPpvs) {
        sitting.tap("Advance\nGame");
        // At a rival's event the first Continue leads to where it can be simulated, and the second
        // leaves the results. The Continue after the branches is then tapped on every pass,
        // whichever way the day went.
        if (harness.scene() == "fed_event" && harness.game().activeFed != harness.game().playerFed) {
            sitting.tap("Continue");
            const double millis = millisTaken([&] { simulateEvent(sitting); });
            // Other events are simulated as well, to get past them, but only a PPV counts towards
            // the 60.
            if (harness.game().eventType == EventType::ppv) events.add(millis);
            sitting.tap("Continue");
        } else if (harness.scene() == "fed_event") {
            // Jumps over the player's own event to the screen from which the common Continue goes
            // on.
            harness.goTo("daily_update");
        }
        sitting.tap("Continue");
        harness.wait(platform::Millis{1000}); // the dice are seeded from the clock
    }
    return events;
}

} // namespace

void printOpeningFigures() {
    printFigure("Start to the title screen, median", timeStarts().median(), "ms", 300);

    Timings newGames;
    for (int run = 0; run < repeats; ++run) {
        // A new sitting for each run, because the tap leaves the title screen. Opening it is not
        // timed.
        Sitting sitting;
        newGames.add(millisTaken([&] { sitting.tap("New\nGame"); }));
    }
    printFigure("New Game to the choice of fed, median", newGames.median(), "ms", 100);
}

void printTouchFigures() {
    Sitting sitting;
    resumeAfterTenYears(sitting);
    printFigure("Sim Event to the results of a PPV, median", timeSimulatedPpvs(sitting).median(), "ms", 50);

    // Starts from the day that the simulated PPVs have led to, and not from the freshly loaded
    // world.
    const TouchTimings touches = timeRandomTouches(sitting.harness());
    printFigure(concat(touches.ordinary.count(), " random touches, 95th percentile"), touches.ordinary.percentile(95),
                "ms", 50);
    printFigure("  Median", touches.ordinary.median(), "ms");
    // The 100th percentile is clamped to the last, and so the longest, timing.
    printFigure("  Slowest", touches.ordinary.percentile(100), "ms");
    printFigure("  Advance Game with its autosave, 95th percentile", touches.advances.percentile(95), "ms", 50);
    printFigure(concat(touches.slotScreens.count(), " on the save and load screens, 95th percentile"),
                touches.slotScreens.percentile(95), "ms", 150);
}

void printSaveFigures() {
    Sitting sitting;
    resumeAfterTenYears(sitting);
    // The loop below needs the menu on the screen at the start of each round.
    sitting.tap("Game\nMenu");

    Timings autosaves;
    Timings loadScreens;
    for (int run = 0; run < repeats; ++run) {
        // Called directly, so neither a touch nor any drawing is in this figure.
        autosaves.add(millisTaken([&] { autoSave(sitting.harness().app(), sitting.harness().game()); }));
        loadScreens.add(millisTaken([&] { sitting.tap("Load"); }));
        // Returns to the menu untimed, so that the next round finds its Load button.
        sitting.tap("Back");
    }
    printFigure("Autosave with its flush, median", autosaves.median(), "ms", 25);
    printFigure("Load screen with three full slots, median", loadScreens.median(), "ms", 150);
}

} // namespace belltime
