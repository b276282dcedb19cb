/*
 * Walks through the game by touch and then asks the harness which scenes of the list were never
 * entered. The walk is split into tours that share one player, and each tour must end on a screen
 * that has the first button of the next.
 */
#include "scripts/scene_list.h"
#include "tests/support/playtest.h"

namespace belltime {
namespace {

std::vector<std::string_view> scenesNotEntered(const Harness& harness) {
    std::vector<std::string_view> missed;
    for (const SceneEntry& scene : sceneList()) {
        if (!harness.scenesEntered().contains(std::string(scene.module))) missed.push_back(scene.module);
    }
    return missed;
}

void attendCard(Playtest& player) {
    player.tap("Attend\nEvent");
    // Goes up the card in the order in which it is held. Not each slot offers a fight to simulate,
    // and only some fights lead to tasks that need one more touch.
    for (int slot = openingSlot; slot <= mainEventSlot; ++slot) {
        if (player.canTap("Sim\nFight")) player.tap("Sim\nFight");
        player.tap("Continue");
        if (player.scene() == "post_fight_tasks") player.touch(platform::visibleBand.centre());
    }
}

// With a tag match for the main event.
void promoteOwnShow(Playtest& player) {
    player.tap("Advance\nGame").tap("Continue").tap("Finalise\nVenue");
    player.tap("button_115x80_fwd.png");
    // Books from the main event down to the opening slot. The button on show tells whether the
    // slot holds a promo or a match.
    for (int slot = mainEventSlot; slot >= openingSlot; --slot) {
        player.tap("Select\nMatch");
        player.tap(player.canTap("Confirm\nPromo") ? "Confirm\nPromo" : "Confirm\nMatch");
    }
    attendCard(player);
    player.tap("Continue").tap("Continue").tap("Continue");
}

void lookAtPpvPrices(Playtest& player) {
    // Sets the date by hand to the Sunday of week 4, so that the way through the venue leads to
    // the PPV prices without weeks of play.
    player.game().dayText = Day::sun;
    player.game().week = 4;
    player.tap("Advance\nGame").tap("Continue").tap("Finalise\nVenue").tap("Cancel");
}

void browseFeds(Playtest& player) {
    player.tap("Feds").tap("Roster").tap("Rank\n11-20").tap("Stats").tap("Edit\nWrestler").tap("Cancel\nChanges");
    player.tap("Agent's\nReport").tap("Physio's\nReport").tap("Show\nContract");
    player.tap("Feds").tap("List").tap(">").tap("Stats").tap("Offer\nContract").tap("Back");
    player.tap("Feds").tap("Stats").tap("Past\nEvents").tap("Finances");
    player.tap("Feds").tap("Feuds").tap("Edit").tap("Main\nMenu");
}

void browseLeague(Playtest& player) {
    player.tap("Fed\nCharts").tap("Top\nPPVs").tap("All-Time\nTops").tap("Main\nMenu");
    player.tap("Top 10\nPopular\nWrestlers").tap("Stats").tap("Main\nMenu");
    for (const char* button : {"Champions", "World\nRecords", "Event\nCalendar"}) player.tap(button).tap("Main\nMenu");
}

// Has to be the last tour, because it leaves the running game for the title screen.
void visitSlotsAndQuit(Playtest& player) {
    player.tap("Game\nMenu").tap("Save").tap("Back").tap("Load").tap("Back");
    player.tap("Quit").tap("Tap here if you're sure you want to quit!").tap("Load\nGame");
}

TEST(EveryScene, CanBeReachedByTouch) {
    auto player = Playtest::newGame("ZUZ");
    promoteOwnShow(player);
    lookAtPpvPrices(player);
    browseFeds(player);
    browseLeague(player);
    visitSlotsAndQuit(player);

    // A new scene changes this number, a reminder that the tours above may need another stop.
    EXPECT_EQ(sceneList().size(), 52U);
    EXPECT_THAT(scenesNotEntered(player.harness()), testing::IsEmpty());
}

} // namespace
} // namespace belltime
