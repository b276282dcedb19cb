/*
 * Plays through saving, loading, quitting and the autosave, with real files in the player's saves
 * folder. The tests compare copies of the World taken before and after, and look at the folder to
 * see what was written. Some spoil a file or put a folder in its place, to show that a failed load
 * leaves the game alone and a failed autosave does not trap the player.
 */
#include "scripts/shell/saves/slots.h"
#include "tests/support/playtest.h"

#include <fstream>

namespace belltime {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// The picture on the slots that are not selected. A tap takes the first of them, which is slot 2
// while slot 1 is selected, and slot 1 while slot 2 is.
constexpr std::string_view otherSlot = "file_slot_button_deselected.png";
constexpr std::string_view sureToQuit = "Tap here if you're sure you want to quit!";
constexpr std::string_view redLine = "Could not save the game";

// A copy of its own, so it keeps its values while the game plays on.
std::unique_ptr<World> worldOf(Playtest& player) {
    return std::make_unique<World>(player.game().world());
}

void save(Playtest& player, int slot) {
    saveSlot(player.harness().app(), player.game(), slot);
}

// A folder in the way of the file.
void blockAutosave(const Playtest& player) {
    fs::create_directories(player.saves() / "wrestlingGameSaveTableAuto.json");
}

TEST(SaveScreen, SavesToTheSelectedSlotOnceConfirmed) {
    auto player = Playtest::newGame("ZUZ", {.unixSeconds = 1'614'935'225});
    player.tap("Game\nMenu").inspect("game_menu").tap("Save").tap("Save");
    EXPECT_TRUE(player.canTap("Confirm\n  Save\nSlot 1?"));
    // Choosing another slot withdraws the question, so a confirmation cannot fall on a slot it was
    // not asked for.
    EXPECT_FALSE(player.tap(otherSlot).seesPart("Confirm"));
    EXPECT_FALSE(fs::exists(player.saves() / "wrestlingGameSaveTable2.json"));

    player.tap("Save").tap("Confirm\n  Save\nSlot 2?");
    EXPECT_EQ(player.colourOf("SLOT 2 - MANUAL SAVE\nGame Date: Mon Wk 1 Jan 2021\nDate Saved: 5.3.2021 09:07:06"),
              textColourWhite);
    EXPECT_EQ(player.colourOf("SLOT 1 - EMPTY"), (Colour{0.7, 0.7, 0.7}));
    EXPECT_FALSE(player.seesPart("Confirm"));
    EXPECT_TRUE(fs::exists(player.saves() / "wrestlingGameSaveTable2.json"));
    EXPECT_EQ(player.tap("Save").inspect("save_screen").tap("Back").scene(), "game_menu");
}

TEST(LoadScreen, ReplacesTheWorldAndNothingElse) {
    auto player = Playtest::newGame("RUV");
    save(player, 1);
    const auto saved = worldOf(player);
    // Makes the game differ from the saved one, or the comparison after loading would prove
    // nothing.
    player.game().month = Month::dec;
    player.game().activeFed = ruv;
    player.game().dailyNewsTransfer = {"Still to be read"};

    player.tap("Game\nMenu").tap("Load").tap("Load").inspect("load_screen");
    EXPECT_TRUE(player.sees("Mon Wk 1 Dec 2021"));
    EXPECT_TRUE(player.seesPart("Game Date: Mon Wk 1 Jan 2021"));
    EXPECT_FALSE(player.tap(otherSlot).tap("Load").seesPart("Confirm")) << "slot 2 is empty";

    player.random().seed(7);
    EXPECT_EQ(player.tap(otherSlot).tap("Load").tap("Confirm\n  Load\nSlot 1?").scene(), "game");
    EXPECT_TRUE(player.game().world() == *saved);
    // The active fed and the day's news are not part of the World, so loading leaves them as they
    // were.
    EXPECT_EQ(player.game().activeFed, ruv);
    EXPECT_EQ(player.game().dailyNewsTransfer.size(), 1U);
    // The first draw after loading is still the first of seed 7, so loading neither drew a number
    // nor set a new seed.
    EXPECT_EQ(player.random().between(1, 1'000'000), platform::Random(7).between(1, 1'000'000));
}

TEST(LoadScreen, KeepsTheGameWhenTheFileHasGoneBadSinceItWasListed) {
    auto player = Playtest::newGame("ZUZ");
    save(player, 1);
    player.game().year = 2030;
    const auto inProgress = worldOf(player);

    player.tap("Game\nMenu").tap("Load").tap("Load");
    // The screen has already listed the slot as good, so the fault can only come to light in the
    // load itself.
    fs::resize_file(player.saves() / fileOfSlot(1), 500'000);
    EXPECT_TRUE(player.tap("Confirm\n  Load\nSlot 1?").sees("SLOT 1 - DAMAGED"));
    EXPECT_FALSE(player.seesPart("Confirm"));
    EXPECT_TRUE(player.game().world() == *inProgress);
}

TEST(Quitting, LeavesACareerThatAnotherRunOfTheAppCanLoad) {
    auto player = Playtest::newGame("ZAZ");
    player.tap("Game\nMenu").tap("Quit").inspect("game_menu_quit").tap("Back");
    // Going back is not quitting, so no autosave has been written yet.
    EXPECT_FALSE(fs::exists(player.saves() / fileOfSlot(autosaveSlot)));
    EXPECT_EQ(player.tap("Game\nMenu").tap("Quit").tap(sureToQuit).scene(), "start");

    // A second player that shares only the saves folder with the first, as a new run of the app
    // would.
    Playtest later({.saves = player.saves()});
    EXPECT_EQ(later.tap("Load\nGame").tap("Load").scene(), "start_load_game") << "slot 1 is empty";
    EXPECT_TRUE(later.seesPart("SLOT 3 - AUTO SAVE\nGame Date: Mon Wk 1 Jan 2021"));
    // With slot 1 selected, index 1 among the others is slot 3, the autosave.
    EXPECT_EQ(later.tap(otherSlot, 1).tap("Load").scene(), "game");
    EXPECT_TRUE(later.game().world() == player.game().world());
}

TEST(Quitting, TakesASecondTouchWhenTheAutosaveFails) {
    auto player = Playtest::newGame("ZUZ");
    blockAutosave(player);
    EXPECT_EQ(player.tap("Game\nMenu").tap("Quit").tap(sureToQuit).inspect("game_menu_failed").scene(), "game_menu");
    EXPECT_TRUE(player.seesPart(redLine));
    // The first touch tried to save and stayed to show the red line. The second leaves without a
    // save.
    EXPECT_EQ(player.tap(sureToQuit).scene(), "start");
}

TEST(Autosave, HoldsTheStartOfTheDay) {
    auto player = Playtest::newGame("ZUZ");
    player.game().fed[zuz].injuredWrestlers = 5; // the day's first act is to count them again
    const auto morning = worldOf(player);
    player.tap("Advance\nGame");
    // If the day had changed nothing, the check below could not tell a save made before it from
    // one made after.
    ASSERT_FALSE(player.game().world() == *morning);

    ASSERT_TRUE(loadSlot(player.harness().app(), player.game(), autosaveSlot));
    EXPECT_TRUE(player.game().world() == *morning);
}

TEST(Autosave, DoesNotHoldUpTheDayWhenItFails) {
    auto player = Playtest::newGame("ZUZ");
    blockAutosave(player);
    EXPECT_TRUE(player.tap("Advance\nGame").seesPart(redLine));
    // The card was set up, so the day went ahead without its autosave.
    EXPECT_EQ(player.game().matchesOnCard, 8);
}

TEST(DamagedSlot, CannotBeLoadedAndStaysUntilItIsSavedOver) {
    auto player = Playtest::newGame("ZUZ");
    // The stream is a temporary that closes at the end of the statement, so the ten bytes are in
    // the file before anything reads it.
    std::ofstream(player.saves() / fileOfSlot(1)) << "{\"player\":";
    save(player, 2);
    blockAutosave(player);

    EXPECT_EQ(player.goTo("start_load_game").tap("Load").inspect("start_load_game").scene(), "start_load_game");
    EXPECT_TRUE(player.sees("SLOT 1 - DAMAGED"));
    // The folder that blocks the autosave cannot be read as a save, and so shows as damaged too.
    EXPECT_TRUE(player.sees("SLOT 3 - DAMAGED"));
    EXPECT_THAT(player.console(), Contains(HasSubstr("wrestlingGameSaveTable1.json cannot be loaded: the text stops")));
    EXPECT_EQ(player.tap(otherSlot).tap("Load").scene(), "game");
    // Still the ten bytes written above: the failed load has not touched the file.
    EXPECT_EQ(fs::file_size(player.saves() / fileOfSlot(1)), 10U);

    player.tap("Game\nMenu").tap("Save").tap("Save").tap("Confirm\n  Save\nSlot 1?");
    EXPECT_TRUE(player.seesPart("SLOT 1 - MANUAL SAVE"));
}

} // namespace
} // namespace belltime
