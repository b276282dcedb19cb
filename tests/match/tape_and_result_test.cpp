/*
 * Opens the screens before and after a match through a scripted player and reads back their texts,
 * colours and scene changes. Each test books a match with atMatch, alters its wrestlers through
 * entrant or the game state directly, and only then goes to the screen. The tests cover singles
 * and tag layouts, the choice between watching and simulating, and the wording of each kind of
 * finish.
 */
#include "scripts/shell/rules/text.h"
#include "tests/match/booked_sides.h"
#include "tests/support/playtest.h"

namespace belltime {
namespace {

using testing::ElementsAre;

// Places count from 1. The result refers into the player's own game, so it must not outlive that
// player, and changes made through it are what the screens show.
Wrestler& entrant(Playtest& player, int place) {
    return player.game().wrestler[player.game().segmentRunning().matchWrestler[place].license];
}

// The number of names decides how many wrestlers are booked, and the names go out in order of
// place. With four names, the first two form the red team and the last two the blue.
Playtest atMatch(const std::vector<std::string>& names) {
    auto player = Playtest::newGame("ZUZ");
    bookFirstWrestlers(player.game(), static_cast<int>(names.size())).textMatchHeader = "Main Event";
    int place = 0;
    for (const std::string& name : names) entrant(player, ++place).name = name;
    return player;
}

TEST(TaleOfTheTape, ComparesTwoWrestlers) {
    auto player = atMatch({"Rex Steel", "Duke Marlow"});
    Wrestler& red = entrant(player, 1);
    red.currentWorld = true;
    red.heightFt = 6;
    red.heightIns = 0;
    red.wins = 30;
    red.losses = 20;
    red.draws = 1;

    player.goTo("tale_of_tape_singles").inspect("tale_of_tape_singles");
    EXPECT_EQ(player.colourOf("Rex Steel (W)"), textColourRed);
    EXPECT_EQ(player.colourOf("Duke Marlow"), textColourBlue);
    const std::vector<std::string> texts = player.texts();
    // Zero inches are still written out, and the text ends in a blank that the comparison needs.
    EXPECT_EQ(texts.at(9), "6ft 0ins ");
    // Texts 15 to 26 are four rows of three: red's figure, the label, blue's figure. Red's 51
    // fights are his 30 wins, 20 losses and 1 draw added up. A text added earlier on the screen
    // would shift these positions.
    EXPECT_THAT(
        std::vector(texts.begin() + 15, texts.begin() + 27),
        ElementsAre("51", "- Fights -", "0", "30", "- Wins -", "0", "20", "- Losses -", "0", "1", "- Draws -", "0"));
}

TEST(TaleOfTheTape, WeighsTwoTeams) {
    auto player = atMatch({"Rex Steel", "Ace Young", "Duke Marlow", "Big Sal"});
    // The weights become 210, 220, 230 and 240, so the teams total 430 and 470 and no single
    // wrestler's weight could pass for a total.
    for (const int place : {1, 2, 3, 4}) entrant(player, place).weight = 200 + 10 * place;
    entrant(player, 4).currentInter = true;

    player.goTo("tale_of_tape_tag").inspect("tale_of_tape_tag");
    EXPECT_EQ(player.colourOf("Rex Steel\n&\nAce Young"), textColourRed);
    EXPECT_EQ(player.colourOf("Duke Marlow\n&\nBig Sal (IC)"), textColourBlue);
    EXPECT_TRUE(player.sees("430lbs"));
    EXPECT_TRUE(player.sees("470lbs"));
}

TEST(TaleOfTheTape, CyclesTheCommentarySpeed) {
    auto player = atMatch({"Rex Steel", "Duke Marlow"});
    player.goTo("tale_of_tape_singles");
    // Each label is the speed shown before the tap, so the list starts at the initial 2 and runs
    // one step behind the setting. After 4 the speed wraps round to 0.5, and the seventh tap, on
    // 1, leaves 1.5.
    for (const char* seconds : {"2", "2.5", "3", "3.5", "4", "0.5", "1"}) {
        player.tap(concat("Commentary\nSpeed\n(", seconds, " secs)"));
    }
    EXPECT_EQ(player.game().commentarySpeed, 1.5);
}

TEST(TaleOfTheTape, OpensTheMatchToBeWatchedOrSimulated) {
    for (const std::string kind : {"singles", "tag"}) {
        const std::vector<std::string> names(kind == "tag" ? 4 : 2, "Rex Steel");
        auto watcher = atMatch(names);
        // Starting from false means that the button, not an earlier setting, has to open the
        // watched match.
        watcher.game().watchFight = false;
        EXPECT_EQ(watcher.goTo("tale_of_tape_" + kind).tap("Watch\nFight").scene(), "run_match_" + kind);
        EXPECT_TRUE(watcher.seesPart("Ladies and Gentlemen"));

        auto skipper = atMatch(names);
        EXPECT_EQ(skipper.goTo("tale_of_tape_" + kind).tap("Sim\nFight").scene(), "match_result_" + kind);
        EXPECT_TRUE(skipper.game().attendEvent);
        // One recorded match shows that the simulation had been played and entered by the time the
        // result screen opened.
        EXPECT_EQ(entrant(skipper, 1).matches(), 1);
    }
}

TEST(MatchResult, PutsTheWinnerFirstInHisOwnColour) {
    const struct {
        Corner winner;
        Finish finish;
        const char *first, *verb, *second, *how;
    } cases[] = {
        {Corner::red, Finish::pinfall, "Rex Steel", "beat", "Duke Marlow", "by pinfall in"},
        {Corner::blue, Finish::dq, "Duke Marlow", "beat", "Rex Steel", "due to a disqualification in"},
        {Corner::blue, Finish::submission, "Duke Marlow", "beat", "Rex Steel", "by submission in"},
        {Corner::red, Finish::countout, "Rex Steel", "beat", "Duke Marlow", "by countout in"},
        {Corner::none, Finish::doubleCountout, "Rex Steel", "drew with", "Duke Marlow", "due to a double countout in"},
        {Corner::none, Finish::timeLimit, "Rex Steel", "drew with", "Duke Marlow", "due to the time limit expiring at"},
    };
    auto player = atMatch({"Rex Steel", "Duke Marlow"});
    GameState& game = player.game();
    game.roundMins = 1;
    game.roundSecs = 5;
    game.matchHeat = 12.5;
    for (const auto& expected : cases) {
        // The result is written straight into the game, so no match is played. The finish chooses
        // the wording, and with no winner red is named first.
        game.matchWinner = expected.winner;
        game.winType = expected.finish;
        player.goTo("match_result_singles").inspect("match_result_singles");
        EXPECT_THAT(player.texts(),
                    ElementsAre("Mon Wk 1 Jan 2021", "Main Event", expected.first, expected.verb, expected.second,
                                expected.how, "1 minutes and 5 seconds.", "Crowd Buzz: 12.5", "Continue"));
        // Colour follows the corner and not the order: Duke Marlow stays blue whether he is named
        // first or second.
        EXPECT_EQ(player.colourOf("Duke Marlow"), textColourBlue);
    }
}

TEST(MatchScreens, HaveRoomForTheLongestNames) {
    for (const std::string kind : {"singles", "tag"}) {
        auto player = atMatch(std::vector<std::string>(kind == "tag" ? 4 : 2, "WWWWWWWWWWWW MMMMMMMMMMMM"));
        // Holding both titles at once gives the first name the most to show beside it. W and M are
        // among the widest letters in most fonts.
        entrant(player, 1).currentWorld = entrant(player, 1).currentInter = true;
        player.game().winType = Finish::doubleCountout;
        for (const std::string& module : {"tale_of_tape_" + kind, "match_result_" + kind}) {
            EXPECT_EQ(player.goTo(module).inspect(module + "_long").scene(), module);
        }
    }
}

} // namespace
} // namespace belltime
