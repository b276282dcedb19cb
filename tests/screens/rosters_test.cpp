/*
 * Plays the feds, roster, free agent, profile and feud screens by tapping buttons, then checks the
 * texts, colours and pictures on show. The tests write easily recognised values straight into the
 * game state and then go to the screen that must show them. A number given to tap chooses among
 * buttons with the same label, counting from 0, so these taps depend on the order of rows on the
 * screen.
 */
#include "scripts/screens/rules/feuds.h"
#include "scripts/screens/rules/wrestler_form.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/button.h"
#include "tests/events/booker.h"
#include "tests/screens/reading.h"

namespace belltime {
namespace {

TEST(FedList, PicksOutThePlayersFedAndOffersOnlyItsFeuds) {
    auto player = Playtest::newGame("RUV");
    player.tap("Feds").inspect("list_feds");
    // ZUZ's "Stats" is followed at once by the name of the next fed, which proves that a fed not
    // run by the player gets no Feuds button.
    EXPECT_TRUE(seesRow(player, {"ZUZ - Ruza Dezo Viruderod", "30", "Roster", "Stats", "RUV - D-Izer Evadazeza", "30",
                                 "Roster", "Stats", "Feuds"}));
    EXPECT_TRUE(seesRow(player, {"Stats", "Free Agents", "410", "List", "Champions"}));
    EXPECT_EQ(player.colourOf("RUV - D-Izer Evadazeza"), textColourYellow);
    EXPECT_EQ(player.colourOf("ZUZ - Ruza Dezo Viruderod"), textColourWhite);
    EXPECT_EQ(player.tap("Feuds").game().activeFed, ruv);
    // Index 2 is the third fed's button: ZUZ has 0, RUV 1 and ZAZ 2.
    EXPECT_EQ(player.tap("Feds").tap("Stats", 2).game().activeFed, zaz);
    EXPECT_EQ(player.tap("Feds").tap("List").game().activeFed, noFed);
}

TEST(Roster, ShowsAFedTenAtATime) {
    auto player = Playtest::newGame("ZUZ");
    // Place 11 opens the second page of ten, so his injury picture must be missing until that page
    // is turned to.
    Wrestler& champion = wrestlerIn(player, ruv, 11);
    champion.name = "Rex Steel";
    champion.currentWorld = champion.currentInter = champion.isInjured = true;
    champion.faceHeel = Alignment::heel;
    champion.heat = 12.5;
    champion.contractMonths = 1;
    champion.age = 30;
    champion.wins = 12;
    // His neighbour gets one month more, since the last month is shown in red and two months in
    // yellow.
    wrestlerIn(player, ruv, 12).contractMonths = 2;

    player.tap("Feds").tap("Roster", 1);
    EXPECT_FALSE(player.seesPicture("indicator_injury.png"));
    player.tap("Rank\n11-20").inspect("show_roster");
    EXPECT_TRUE(seesRow(player, {"11.", "Rex Steel (W) (IC)", "H: 12.5", "1 Mths", "30 y/o", "W12-L0-D0", "Stats"}));
    EXPECT_TRUE(player.seesPicture("indicator_injury.png"));
    EXPECT_EQ(player.colourOf("1 Mths"), textColourRed);
    EXPECT_EQ(player.colourOf("2 Mths"), textColourYellow);

    // Row index 1 on the page for 11-20 is place 12.
    EXPECT_EQ(player.tap("Stats", 1).game().statsIndex, wrestlerIn(player, ruv, 12).licenseNo);
    player.tap("Roster\n31-40");
    // The fed has 30 wrestlers, so this page is empty. "40." comes straight after the dashes,
    // which shows that an empty place has no Stats button.
    EXPECT_TRUE(seesRow(player, {"39.", "-", "-", "-", "-", "-", "40."}));
    EXPECT_FALSE(player.canTap("Stats"));
}

TEST(FreeAgentList, IsSortedAndTurnsOnlyWithinItsBlock) {
    auto player = Playtest::newGame("ZUZ");
    Wrestler& star = wrestlerIn(player, freeAgency, 410);
    // He starts in last place, and top marks must bring him to the first. The sort moves ids and
    // not wrestlers, so this reference still means him afterwards.
    star.heat = star.skill = star.speed = star.strength = star.stamina = star.workRate = star.charisma = 20;

    // On the first page "<" has nowhere to go, and the list must stay at 1-10.
    player.tap("Feds").tap("List").tap("<").inspect("show_free_agents");
    EXPECT_TRUE(seesRow(player, {"1.", star.name, "Rating: 20", "Buzz: 20", concat(star.age, " y/o"), "Stats"}));
    EXPECT_TRUE(player.tap("Stats").sees(concat("1. ", star.name, " (Free Agent)")));
    EXPECT_TRUE(player.tap("Free\nAgents\n1-10").tap("Rank\n51-60").tap("<").sees("41."));

    player.tap("Rank\n401-410");
    // Nine turns lead from 401-410 to 491-500, and the tenth must do nothing.
    for (int turn = 0; turn < 10; ++turn) player.tap(">");
    EXPECT_TRUE(seesRow(player, {"500.", "-", "-", "-", "-", "<"}));
}

TEST(Profile, ShowsAWrestlerAndHisLastMatches) {
    auto player = Playtest::newGame("ZUZ");
    Wrestler& wrestler = wrestlerIn(player, zuz, 3);
    // The ratings at the end run from 1 to 9 in the order of the form, so a value shown beside the
    // wrong label fails: charisma is 3, determination 4, skill 5, speed 6, stamina 7, strength 8
    // and work rate 9.
    const WrestlerForm form{{"Rex Steel", "30", "6", "2", "250", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    ASSERT_TRUE(editWrestler(wrestler, player.random(), form));
    wrestler.faceHeel = Alignment::tweener;
    wrestler.heat = 12.5;
    wrestler.emotionOverall = 2;
    wrestler.winStreak = 10;
    wrestler.lossStreak = 11;
    wrestler.worldsHeld = 12;
    wrestler.intersHeld = 13;
    wrestler.history[1] = {"Al Bell (W)", WinLoss::win, Finish::dq, "Tag w/ Bo", 2, Month::mar, 2021, 7.5, "ZUZ TV"};

    player.tap("Feds").tap("Roster").tap("Stats", 2).inspect("show_fed_stats");
    EXPECT_TRUE(seesRow(player, {"3. Rex Steel (ZUZ)", "Technician. 6ft 2ins 250lbs. Age: 30. W0-L0-D0"}));
    EXPECT_TRUE(seesRow(player, {"Charisma:", "3", "Stamina:", "7", "Determination:", "4", "Strength:", "8"}));
    EXPECT_TRUE(seesRow(player, {"Fan Buzz:", "Tweener: 12.5", "Work Rate:", "9", "Skill:", "5", "Rival:", "-"}));
    EXPECT_TRUE(seesRow(player, {"Speed:", "6", "Morale:", "Disappointed", "Win Streak:", "10", "Loss Streak:", "11"}));
    EXPECT_TRUE(seesRow(player, {"World Titles Held:", "12", "IC Titles Held:", "13"}));
    EXPECT_TRUE(seesRow(player, {"Wk 2 Mar 2021", "Win", "Al Bell (W)", "DQ", "7.5", "ZUZ TV", "Tag w/ Bo"}));
    // Starting with the note that closes the filled entry ties this row to the place right after
    // it, where the next, still empty entry must stand.
    EXPECT_TRUE(seesRow(player, {"Tag w/ Bo", "Wk 0 0 0", "-", "-", "-", "0", "-", "-"}));

    startFeud(player.game(), FeudSlot{1}, wrestler.licenseNo, wrestlerIn(player, zuz, 1).licenseNo);
    // A wrestler without a ranking is shown as 999 on this screen, which leads with the ranking
    // where the fed's own screen led with his place, 3.
    wrestler.ranking = none;
    player.goTo("show_stats");
    EXPECT_TRUE(player.sees("999. Rex Steel (ZUZ)"));
    EXPECT_TRUE(seesRow(player, {"Rival:", wrestlerIn(player, zuz, 1).name}));
    EXPECT_FALSE(player.canTap("Edit\nWrestler"));
}

TEST(FeudScreens, StartListAndEndAFeud) {
    auto player = Playtest::newGame("RUV");
    const std::string red = wrestlerIn(player, ruv, 30).name;
    const std::string blue = wrestlerIn(player, ruv, 3).name;
    // Index 4 opens slot 5, where the editor offers places 1 and 2. The first back arrow is red's
    // and goes round from 1 to 30; the second forward arrow is blue's and goes from 2 to 3.
    player.tap("Feds").tap("Feuds").tap("Edit", 4).tap(backArrow.picture).tap(forwardArrow.picture, 1);
    EXPECT_TRUE(player.sees("Feud Active: No"));
    player.tap("Start\nFeud").inspect("edit_fed_feud");
    EXPECT_TRUE(seesRow(player, {red, blue, "Feud Active: Yes", "End\nFeud"}));

    Feud& feud = player.game().fed[ruv].feud[FeudSlot{5}];
    feud.buzz = 7.5;
    feud.weeks = 6;
    feud.tvSegments = 4;
    player.tap("Feuds").inspect("show_fed_feuds");
    EXPECT_TRUE(seesRow(player, {"5.", red + " v " + blue, "7.50", "6", "4", "0", "Edit"}));

    player.tap("Edit", 4).tap("End\nFeud").tap("Feuds");
    EXPECT_TRUE(seesRow(player, {"5.", "-", "-", "-", "-", "-", "Edit"}));
}

TEST(FeudScreens, AFeudStartedInTheEditorIsPlayedOutOnTheNextShow) {
    Booker player(EventType::tv);
    const std::string red = player.at(1).name;
    const std::string blue = player.at(2).name;
    // The first Edit button opens slot 1, and the untouched picks are places 1 and 2, the two
    // named above.
    player.tap("Feds").tap("Feuds").tap("Edit").tap("Start\nFeud").tap("Main\nMenu");

    player.openBooking().tap("Select\nMatch");
    EXPECT_TRUE(player.seesPart("He's currently feuding with " + blue));
    player.tap("Confirm\nMatch").tap("Select\nMatch").tap("Video Promo").tap("Confirm\nPromo");
    player.bookDownTo(1).tap("Sim\nEvent");
    EXPECT_EQ(player.game().bookedMatch[7].bookedOutsideAttacker, player.at(2).licenseNo) << "the rival of the promo";

    const Feud& feud = player.zuzFed().feud[FeudSlot{1}];
    EXPECT_GT(feud.buzz, 0);
    // After the buzz come the weeks and the TV segments: one show has brought the segments to 2
    // and left the weeks at 0.
    EXPECT_TRUE(seesRow(player.goTo("show_fed_feuds"), {"1.", red + " v " + blue, fixed(feud.buzz, 2), "0", "2", "0"}));
}

} // namespace
} // namespace belltime
