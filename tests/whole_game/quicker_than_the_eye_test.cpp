#include "scripts/shell/rules/text.h"
#include "tests/events/booker.h"

namespace belltime {
namespace {

using enum EventType;
using platform::Millis;

Point placeOf(Playtest& player, std::string_view label) {
    const std::optional<Point> place = player.harness().find(label);
    EXPECT_TRUE(place) << label << " on " << player.scene();
    return place.value_or(Point{});
}

// The first touch is a player's. The second comes 120 ms later, on the screen that the first one brought, before he
// can have seen it.
void doubleTap(Playtest& player, std::string_view first, std::string_view second) {
    Harness& harness = player.harness();
    player.tap(first);
    harness.draw();
    harness.wait(Millis{120});
    const Point place = placeOf(player, second);
    harness.app().touchBegan(place);
    harness.app().touchEnded(place);
    harness.wait(Millis{1});
}

struct Place {
    const char* name;
    EventType tonight;
    std::string_view ownFed;
    std::function<void(Booker&)> reach;
    std::string_view label;
    std::string_view scene;      // where the first tap leads
    std::string_view shownThere; // and what the second must leave alone
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// Attends a computer fed's TV night up to the result of its first promo.
void toPromoResult(Booker& player) {
    player.tap("Advance\nGame").tap("Continue").tap("Attend\nEvent").tap("Sim\nFight").tap("Continue");
    for (int screens = 0; screens < 5 && player.scene() != "fed_event_run_promo"; ++screens) {
        player.touch(platform::contentArea.centre());
    }
    ASSERT_EQ(player.scene(), "fed_event_run_promo");
}

void toOwnFinances(Booker& player) {
    player.openBooking().bookDownTo(1).tap("Sim\nEvent");
    for (int screens = 0; screens < 20 && !player.canTap("Continue"); ++screens) {
        player.touch(platform::contentArea.centre());
    }
    player.tap("Continue");
    ASSERT_EQ(player.scene(), "event_finances");
}

const Place places[] = {
    {"title_card_to_venue", tv, "ZUZ", [](Booker& player) { player.tap("Advance\nGame"); }, "Continue",
     "player_fed_event_venue", "Finalise\nVenue"},
    {"venue_to_ppv_price", ppv, "ZUZ", [](Booker& player) { player.openVenue(); }, "Finalise\nVenue",
     "player_fed_ppv_price", "Finalise\nPPV"},
    {"promo_result_to_tale_of_the_tape", tv, "RUV", toPromoResult, "Continue", "tale_of_tape",
     "Sim All\nRemaining\nFights"},
    {"finances_to_news", tv, "ZUZ", toOwnFinances, "Continue", "daily_update", "Continue"},
    {"quit_to_its_confirmation", tv, "ZUZ", [](Booker& player) { player.tap("Game\nMenu"); }, "Quit", "game_menu",
     "Tap here if you're sure you want to quit!"},
};

class DoubleTap : public testing::TestWithParam<Place> {};

TEST_P(DoubleTap, ActsOnlyOnTheScreenThatThePlayerHasSeen) {
    const Place& place = GetParam();
    Booker player(place.tonight, place.ownFed);
    place.reach(player);
    doubleTap(player, place.label, place.shownThere);
    EXPECT_THAT(std::string(player.scene()), testing::StartsWith(std::string(place.scene)));
    ASSERT_TRUE(player.canTap(place.shownThere));

    // Once the player has seen it, it is taken.
    player.tap(place.shownThere);
    EXPECT_THAT(std::string(player.scene()), testing::Not(testing::StartsWith(std::string(place.scene))));
}

INSTANTIATE_TEST_SUITE_P(Places, DoubleTap, testing::ValuesIn(places),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoFingers, ThatComeDownInOneEventActOnOneScreen) {
    auto player = Playtest::newGame("ZUZ");
    platform::App& app = player.harness().app();
    const Point menu = placeOf(player, "Game\nMenu");
    player.tap("Game\nMenu");
    const Point save = placeOf(player, "Save");
    player.goTo("game");

    // The page runs the game after each, as it does for every event.
    player.harness().look(menu);
    app.touchBegan(menu, 1);
    player.wait(1);
    app.touchBegan(save, 2);
    player.wait(1);
    EXPECT_EQ(player.scene(), "game_menu");
}

} // namespace
} // namespace belltime
