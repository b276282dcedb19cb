/*
 * Plays the screens about one wrestler as a player would, by tapping buttons and reading what is
 * shown, and checks the game's state behind them. The fixture starts a new game as the ZUZ. Its
 * view method picks the man and opens a screen for him, and the tests go on from there, often
 * setting his fields directly beforehand to reach a rare case.
 */
#include "scripts/calendar/rules/signing.h"
#include "scripts/shell/rules/titles.h"
#include "tests/calendar/prospect.h"
#include "tests/screens/reading.h"
#include "tests/support/invariants.h"

namespace belltime {
namespace {

class WrestlerScreens : public testing::Test {
protected:
    // Enough for the $80000 that the prospect expects, with room to raise the offer.
    WrestlerScreens() { game.fed[zuz].salaryCap = 100000; }

    Playtest& view(const Wrestler& man, std::string_view module = "show_fed_stats") {
        // The screens take their man from statsIndex, so it is set before the screen is opened.
        game.statsIndex = man.licenseNo;
        return player.goTo(module);
    }

    // A touch in the middle of the screen moves the dialogue on to its next line, or closes it
    // after the last.
    Playtest& listen() { return player.touch({640, 300}); }

    // The tints come in the order of the items on the screen, which is the order that the test of
    // the health map expects.
    std::vector<Colour> mapTints() {
        std::vector<Colour> tints;
        for (const platform::Item& item : player.harness().items()) {
            const auto* picture = dynamic_cast<const platform::Picture*>(item.shape);
            if (picture != nullptr && picture->file().starts_with("images/health_map"))
                tints.push_back(picture->tint());
        }
        return tints;
    }

    Playtest player = Playtest::newGame("ZUZ");
    // It refers into player, which therefore has to be declared first.
    GameState& game = player.game();
};

TEST_F(WrestlerScreens, ThePlayerTalksThroughEveryObjectionToADeal) {
    for (const FedId fed : {freeAgency, ruv, zuz}) {
        // All three rounds share one game, and a signing takes the wage off the cap, so the cap is
        // set anew for each.
        game.fed[zuz].salaryCap = 100000;
        Wrestler& man = makeProspect(wrestlerIn(player, fed, 7));
        // A man under contract can be approached here because he is in his last month; a free
        // agent needs no such thing.
        if (fed != freeAgency) putInLastMonth(man);
        view(man).tap("Offer\nContract");

        // The talks open at what he expects: 24 months, the Intercontinental title and $80000.
        // These presses make it 30 months, a lesser title and $70000, so he objects to all three
        // terms, one line at a time, before the closing line.
        player.tap("button_115x60_+6.png").tap("button_115x60_down.png").tap("button_115x60_-10000.png");
        EXPECT_TRUE(player.tap("Offer\nContract").seesPart("commit myself to 30 months"));
        EXPECT_FALSE(player.canTap("Back"));
        EXPECT_TRUE(listen().seesPart("Intercontinental Championship"));
        EXPECT_TRUE(listen().seesPart("more than $70000"));
        EXPECT_TRUE(listen().seesPart("completely different pages"));
        listen().tap("button_115x60_-6.png");
        // The months are back at 24 but stay red, since the colour tells what he said of the last
        // offer. They turn yellow only after he has heard the next one.
        EXPECT_EQ(player.colourOf("24"), textColourRed);

        // With the months and the title mended only the wage is left, so a single objection comes
        // before the closing line.
        player.tap("button_115x60_up.png").tap("Offer\nContract");
        EXPECT_TRUE(listen().seesPart("very close to making a deal"));
        listen().inspect("offer_objected");
        EXPECT_EQ(player.colourOf("24"), textColourYellow);
        EXPECT_EQ(player.colourOf("$70000"), textColourRed);

        // $70000 plus 10000 less 1000 is $79000, a little under what he expects but near enough
        // for him to accept.
        player.tap("button_115x60_+10000.png").tap("button_115x60_-1000.png");
        EXPECT_TRUE(player.tap("Offer\nContract").seesPart("<Rex> Excellent!"));
        EXPECT_EQ(listen().scene(), "show_fed_stats");
        EXPECT_TRUE(player.canTap("Show\nContract"));
        // A free agent has joined us at once, whereas the RUV's man stays there until his contract
        // runs out.
        EXPECT_EQ(game.activeFed, fed == ruv ? ruv : zuz);
        // For the same reason the wage goes into the current contract of a free agent, but into
        // the next contract of the others.
        EXPECT_EQ(fed == freeAgency ? man.promiseWage : man.nextPromiseWage, 79000);
        EXPECT_THAT(brokenInvariants(game), testing::IsEmpty());
    }
}

TEST_F(WrestlerScreens, BackDropsTheOffer) {
    const Wrestler& man = makeProspect(wrestlerIn(player, freeAgency, 1));
    // The press makes it 25 months. After Back the talks open afresh at 24.
    view(man).tap("Offer\nContract").tap("button_115x60_+1.png").tap("Back").tap("Offer\nContract");
    EXPECT_TRUE(player.sees("24"));
    EXPECT_TRUE(man.isFreeAgent());
}

TEST_F(WrestlerScreens, AFullRosterBarsAllOffersButToOurOwn) {
    // Men who have signed but not yet arrived count towards the roster, so ten of them fill it
    // without anyone being moved.
    game.fed[zuz].pendingWrestlers = 10;
    EXPECT_EQ(view(wrestlerIn(player, freeAgency, 1), "show_agent").tap("ROSTER\nFULL!").scene(), "show_agent");

    // Our own man already has his place, so a full roster does not stop his renewal.
    Wrestler& ours = putInLastMonth(wrestlerIn(player, zuz, 2));
    EXPECT_TRUE(view(ours).canTap("Offer\nContract"));
    ours.retiring = true;
    EXPECT_TRUE(seesRow(view(ours).tap("Show\nContract"), {"Next Fed:", "Retiring", "Dislikes Fed:", "None"}));
}

TEST_F(WrestlerScreens, TheBarLeadsRoundTheViewsAndToHisBlock) {
    view(wrestlerIn(player, ruv, 5)).tap("Scout's\nReport").tap("Physio's\nReport").tap("Scout's\nReport").tap("Stats");
    EXPECT_EQ(player.tap("Roster\n21-30").scene(), "show_roster");
    // pageStart does not begin again at 1 for each fed: the RUV's 21-30 starts at 61, and the free
    // agents' 11-20 at 131.
    EXPECT_EQ(std::pair(game.activeFed, game.pageStart), std::pair(ruv, 61));

    const Wrestler& freeAgent = wrestlerIn(player, freeAgency, 12);
    EXPECT_TRUE(view(freeAgent, "show_physio").sees("12. " + freeAgent.name + " (Free Agent)"));
    EXPECT_EQ(player.tap("Free\nAgents\n11-20").scene(), "show_free_agents");
    EXPECT_EQ(game.pageStart, 131);
}

TEST_F(WrestlerScreens, TheSheetShowsWhatWasPromisedWhatCameOfItAndWhatIsNext) {
    Wrestler& man = putInLastMonth(wrestlerIn(player, ruv, 5));
    signNextContract(man, game.fed[zuz], {.months = 24, .wage = 80000});
    // The promise, the present and the future get different values, such as 36, 1 and 24 months,
    // so that a figure shown in the wrong place fails the test.
    std::tie(man.promiseMonths, man.promiseWage, man.winStreak, man.lossStreak) = std::tuple(36, 25000, 3, 0);
    man.promiseTitle = Title::world;
    man.contractTitle = Title::intercontinental;
    man.unhappyPastFed = zaz;
    man.emotionFed = 0;
    man.happyWithFed = false;
    view(man).tap("Show\nContract").inspect("fed_show_contract");

    EXPECT_TRUE(player.sees("5. " + man.name + " (RUV)"));
    EXPECT_TRUE(
        seesRow(player, {"Contract Promises", "Months:", "36", "Title Shot:", "World", "Monthly Wage:", "$25000"}));
    EXPECT_TRUE(seesRow(player, {"Actual Stats", "Remaining Months:", "1", "Title Shot:", "Intercontinental",
                                 "Win Streak:", "3", "Loss Streak:", "0"}));
    EXPECT_TRUE(seesRow(player, {"Happy With Fed?:", "No", "Morale (contract):", "Very Unhappy", "Future", "Next Fed:",
                                 "ZUZ", "Dislikes Fed:", "ZAZ", "Contract Months:", "24", "Monthly Wage:", "80000"}));
    EXPECT_EQ(player.tap("Stats").scene(), "show_fed_stats");
}

TEST_F(WrestlerScreens, TheHealthMapShowsEachPartsCondition) {
    Wrestler& man = wrestlerIn(player, zuz, 3);
    // The values lie right beside the limits of the colours: 59.99 is red, 60 and 99.99 are
    // orange, and the part left alone is green.
    man.condition[BodyPart::back] = 59.99;
    man.condition[BodyPart::arms] = 60;
    man.condition[BodyPart::legs] = 99.99;
    man.injury[BodyPart::legs] = {"a twisted ankle", 1, 25};
    view(man).tap("Agent's\nReport").inspect("show_agent").tap("Physio's\nReport").inspect("show_physio");

    EXPECT_THAT(mapTints(), testing::ElementsAre(textColourRed, textColourGreen, textColourOrange, textColourOrange));
    EXPECT_TRUE(seesRow(
        player, {"Arms:", "He currently has no injuries to his arms.",
                 "Legs:", "He is currently suffering from a twisted ankle, and needs 1 more weeks to recover."}));
}

TEST_F(WrestlerScreens, TheLongestTextsFit) {
    Wrestler& man = wrestlerIn(player, zuz, 1);
    awardTitle(game, zuz, Title::intercontinental, man.licenseNo);
    // W and M are the widest letters, so this name takes more room than an ordinary one of the
    // same length.
    man.name = "WWWWWWWWWWWW MMMMMMMMMMMM";
    man.age = 40;
    man.determination = man.monsterRating = man.naturalHeel = 20;
    man.goodLooks = man.heroRating = 1;
    man.faceHeel = Alignment::face;
    man.weeksLostToInjuries = 400;
    for (const BodyPart part : bodyParts) man.injury[part] = {std::string(game.injuryData[part].level[5].name), 52, 2};
    game.fed[zuz].salaryCap = 123'456'789;

    for (const std::string module : {"show_agent", "show_physio", "fed_show_contract", "mid_game_offer_contract"}) {
        view(man, module).inspect(module + "_longest");
    }
    player.tap("button_115x60_-1.png").tap("button_115x60_down.png");
    // Three presses take $30000 off, so that together with the shorter term and the lesser title
    // every objection is raised.
    for (int press = 0; press < 3; ++press) player.tap("button_115x60_-10000.png");
    player.tap("Offer\nContract");
    // The first objection shows at once. Three touches pass the other two and reach the closing
    // line.
    for (int line = 0; line < 3; ++line) listen();
    EXPECT_TRUE(player.inspect("offer_dialogue").seesPart("completely different pages"));
}

} // namespace
} // namespace belltime
