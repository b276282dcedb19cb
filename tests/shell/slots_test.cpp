/*
 * Checks loading and saving through a running game. An older world of 100 wrestlers is loaded by
 * tapping through the menus and must grow into a consistent world of 500. An autosave is then cut
 * short in a child process, and the parent looks at what is left in the slot.
 */
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/saves/consistency.h"
#include "scripts/shell/saves/slots.h"
#include "tests/support/new_world.h"
#include "tests/support/playtest.h"
#include "tests/support/sample_saves.h"

#include <csignal>
#include <set>
#include <sys/resource.h>

namespace belltime {
namespace {

// The outcome is read as soon as autoSave returns, so a callback that came later would count as a
// failure.
bool autoSaveWorks(Playtest& player) {
    bool outcome = false;
    autoSave(player.harness().app(), player.game(), [&](bool worked) { outcome = worked; });
    return outcome;
}

TEST(OlderWorld, GainsFourHundredFreeAgents) {
    NewWorld older;
    shrinkToOlderWorld(older.game);
    older.game.year = 2027;
    older.game.fedRankingSlot[220] = WrestlerId{7}; // beyond the block, where an older file may hold anything
    const int oldFreeAgents = older.game.freeAgentsWrestlers;

    Playtest player;
    const GameState& game = player.game();
    player.harness().app().save(fileOfSlot(1), olderSave(older.game));
    ASSERT_EQ(player.tap("Load\nGame").tap("Load").scene(), "game");

    EXPECT_EQ(firstContradiction(game), std::nullopt);
    EXPECT_TRUE(game.fed == older.game.fed);
    EXPECT_TRUE(game.wrestler[WrestlerId{100}] == older.game.wrestler[WrestlerId{100}]);
    // The old wrestlers keep the numbers up to 100, and the new ones follow behind the old free
    // agents, from 101 to 500.
    EXPECT_EQ(wrestlerAt(game, freeAgency, Place{oldFreeAgents + 1}), WrestlerId{101});
    EXPECT_EQ(coldestWrestler(game, freeAgency), WrestlerId{500});
    EXPECT_EQ(game.wrestler[WrestlerId{500}].debutYear, 2027);
    EXPECT_EQ(game.rankingSlot[500], WrestlerId{500});

    // A set drops duplicates, so 500 entries mean that no two wrestlers share a name.
    std::set<std::string> names;
    for (const Wrestler& wrestler : game.wrestler) names.insert(wrestler.name);
    EXPECT_EQ(names.size(), 500U);
}

// A child process saves a later year over an earlier save, with room for only a part of the file.
class InterruptedSaveDeathTest : public testing::Test {
protected:
    InterruptedSaveDeathTest() {
        EXPECT_TRUE(autoSaveWorks(player));
        player.game().year = 2030;
    }

    [[noreturn]] void saveWithoutRoom(void (*whenFull)(int)) {
        // Writing past 300,000 bytes raises SIGXFSZ, or fails if that signal is ignored. The limit
        // holds for the whole process, so this belongs in a child.
        const rlimit room{300'000, 300'000};
        ::setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, whenFull);
        const bool isReported = !autoSaveWorks(player) && player.seesPart("Could not save the game");
        std::_Exit(isReported ? 0 : 1);
    }

    // Loads into a separate world, leaving the player's year alone. A slot that cannot be loaded
    // gives 0, which matches neither 2021 nor 2030.
    int yearInAutosave() {
        NewWorld loaded;
        return loadSlot(app, loaded.game, autosaveSlot) ? loaded.game.year : 0;
    }

    Playtest player = Playtest::newGame("ZUZ");
    // Must stay below player, since members are initialised in the order of their declaration.
    platform::App& app = player.harness().app();
};

TEST_F(InterruptedSaveDeathTest, BeingKilledLeavesTheEarlierSave) {
    EXPECT_EXIT(saveWithoutRoom([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(yearInAutosave(), 2021);

    // The child had only a copy of the memory, so the player here still stands in 2030.
    EXPECT_TRUE(autoSaveWorks(player)) << "whatever the killed process left behind";
    EXPECT_EQ(yearInAutosave(), 2030);
}

TEST_F(InterruptedSaveDeathTest, RunningOutOfSpaceIsReportedAndLeavesTheEarlierSave) {
    EXPECT_EXIT(saveWithoutRoom(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(yearInAutosave(), 2021);
}

} // namespace
} // namespace belltime
