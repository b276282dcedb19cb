/*
 * Writes a generated world with some history as save text and expects the reader to return an
 * equal world or to refuse with a reason. The first tests hold the text itself fixed, key by key
 * and value by value. The later ones damage it in two ways: by editing the finished text, for
 * faults of form, or by changing the world before it is written, for faults of sense. In the
 * second way the writer has to put down even an impossible world, since the refusal is expected
 * from the reader.
 */
#include "platform/json_reader.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/world_records.h"
#include "scripts/shell/saves/save_table.h"
#include "tests/support/new_world.h"
#include "tests/support/sample_saves.h"

#include <gmock/gmock.h>

#include <cmath>

namespace belltime {
namespace {

using testing::HasSubstr;

struct Career : NewWorld {
    Career() { addHistory(game); }

    // Always stamps the same sampleTime, so the clock values in the text can be compared
    // literally. It writes the game as it stands at the call, so changes have to be made before
    // it.
    std::string save() const { return buildSaveTable(game, sampleTime); }
    Wrestler& freeAgent() { return at(1, freeAgency); }
    // Slot 8 has to hold a running feud with both corners filled, because the damage cases empty
    // or swap one corner and expect a complaint about it.
    Feud& feud() { return game.fed[zuz].feud[FeudSlot{8}]; }
};

// A text that is refused fails with the reader's own reason. A text that loads is compared as a
// whole world, so the failure tells that something differs but not which field.
testing::AssertionResult readsBackAs(std::string_view text, const World& world) {
    auto table = readSaveTable(text);
    if (!table) return testing::AssertionFailure() << table.reason();
    return testing::AssertionResult(*table->world == world) << "the world has changed";
}

// Changes only the first match. A pattern that stands in every record therefore damages the first
// of them, which is why the expected reasons name wrestler[1] or fed[1].
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE lets the function go on, and replace would throw for a position of npos, so a
    // missing pattern returns the text as it was.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Joins the keys of one level in the order of the text, so a comparison fixes both names and
// order: {"a":1,"b":[2]} gives "a b". Nested records need a call of their own.
std::string keysOf(platform::JsonValue object) {
    std::string keys;
    for (const platform::JsonValue member : object.children()) keys += concat(keys.empty() ? "" : " ", member.key());
    return keys;
}

// Players' files outlive any version of the game, so a field that is renamed in the code must keep its key.
TEST(SaveFile, KeepsItsKeys) {
    auto document = platform::JsonDocument::parse(Career().save());
    const auto file = document->root();
    // Takes the first record to stand for its whole list. A key that differs only in a later
    // record would pass unnoticed.
    const auto first = [](platform::JsonValue record, std::string_view list) {
        return record.member(list).children()[0];
    };

    EXPECT_EQ(keysOf(file), "player rankingSlot fedRankingSlot wrestler worldRecord fed year month week dayText "
                            "commentarySpeed playerFed freeAgentsRankingSlotStart freeAgentsWrestlers actualYear "
                            "actualMonth actualDay actualHour actualMins actualSecs");
    EXPECT_EQ(keysOf(first(file, "wrestler")),
              "name fed age birthMonth birthWeek birthYear heightFt heightIns heightTotalIns weight faceIndex "
              "faceHeel monsterRating naturalHeel goodLooks heroRating speed strength stamina skill workRate "
              "charisma determination style heat averageRating ranking happyWithFed unhappyPastFed fedRanking "
              "matchBooked currentFeud feudCorner rival worldsHeld intersHeld currentWorld currentInter "
              "contractExpiring contractExpired fightsBooked retiring promiseMonths promiseTitle promiseWage "
              "nextContractFed nextPromiseMonths nextPromiseTitle nextPromiseWage contractMonths contractTitle "
              "emotionRecord emotionFed emotionOverall energy injuryProneness isInjured totalInjuries "
              "weeksLostToInjuries condition injury wins losses draws winStreak lossStreak debutYear debutMonth "
              "history licenseNo happyWithPlayer");
    EXPECT_EQ(keysOf(first(first(file, "wrestler"), "injury")), "name recoveryWeeks recoveryPerWeek");
    EXPECT_EQ(keysOf(first(first(file, "wrestler"), "history")),
              "opponent winLoss resultType note week month year heat event");
    EXPECT_EQ(keysOf(first(file, "fed")),
              "name shortName wrestlers index cash monthlyWages monthlyWagesPaid wrestlersPaid salaryCap "
              "mainEventers midCarders lowerCarders skillShortage pendingWrestlers monthHirings injuredWrestlers "
              "currentWorld currentInter totalEventsHeld totalPPVsHeld tvEventProfitMonth ppvProfitMonth "
              "rosterSizeMonth wageBillMonth totalProfitMonth totalYearProfit totalYearProfitPast topEventRating "
              "topEventDate topEventMainEvent topPPVBuys topPPVDate topPPVMainEvent eventHistory ppvHistory feud "
              "rankingSlotStart");
    EXPECT_EQ(keysOf(first(first(file, "fed"), "eventHistory")),
              "rating date trend profit attend capacity tickets tvIncome");
    EXPECT_EQ(keysOf(first(first(file, "fed"), "ppvHistory")),
              "buys date trend profit attend capacity tickets ppvPrice");
    EXPECT_EQ(keysOf(first(first(file, "fed"), "feud")), "red blue buzz weeks tvSegments ppvMatches active");
}

TEST(SaveFile, KeepsTheFormOfItsValues) {
    const std::string save = Career().save();
    // The pieces are searched for as plain text, so quotes, spacing and order all count. Of the
    // clock's values, 00 and 07 are quoted and padded while 10 is a bare number. The cash of
    // -5000000001 does not fit 32 bits and must be written out in full, without an exponent.
    for (const std::string_view part : {
             R"("actualYear":2024,"actualMonth":3,"actualDay":5,"actualHour":"00","actualMins":10,"actualSecs":"07"})",
             R"("year":2033,"month":"Dec","week":4,"dayText":"Sun","commentarySpeed":0.5,"playerFed":1,)",
             R"({"opponent":"-","winLoss":"-","resultType":"-","note":"-","week":0,"month":0,"year":0,"heat":0,)",
             R"("currentFeud":999,"feudCorner":"null","rival":999,)",
             R"("currentFeud":8,"feudCorner":"Blue",)",
             R"("condition":[100,100,100,100,100,9999],)",
             R"("cash":-5000000001,)",
             R"({"holder":"Vacant","week":0,"month":0,"year":0,"record":0},)",
             R"({"holder":"Vacant","week":0,"month":0,"year":0,"recordYears":99,"recordMonths":99,"recordWeeks":99}])",
         }) {
        EXPECT_NE(save.find(part), std::string::npos) << part;
    }
}

TEST(SaveFile, ReadsBackFromAnyWriter) {
    const Career career;
    const std::string save = career.save();
    EXPECT_TRUE(readsBackAs(save, career.game));
    EXPECT_TRUE(readsBackAs(rewritten(save), career.game));
    // A whole number may be written with a fraction of zero, so 30.0 reads as 30, and a key the
    // reader does not know is passed over. A count of 29.5 is refused further down.
    EXPECT_TRUE(
        readsBackAs(replaced(save, R"("wrestlers":30,)", R"("wrestlers":30.0,"unknown":[null],)"), career.game));

    // The hour keeps the form in which it was written: a bare 9 comes back as "9" and is not
    // padded to "09".
    auto unpadded = readSaveTable(replaced(save, R"("actualHour":"00")", R"("actualHour":9)"));
    EXPECT_EQ(unpadded->savedAt.actualHour.text(), "9");
    EXPECT_EQ(unpadded->savedAt.actualSecs.text(), "07");
}

TEST(SaveFile, WithoutWorldRecordsGetsVacantOnes) {
    Career career;
    const std::string save = career.save();
    // Comes after save(), so the text still carries the career's own records while the expected
    // world has freshly defined ones.
    defineWorldRecords(career.game);
    for (const std::string_view records : {"", R"("worldRecord":[],)", R"("worldRecord":{},)"}) {
        // Moves the real list under an unknown key and puts nothing, an empty list or an empty
        // record in its place. The second round gives "worldRecord":[],"unknown":[ and so on. All
        // three must count as having no records.
        const std::string text = replaced(save, R"("worldRecord":)", concat(records, R"("unknown":)"));
        EXPECT_TRUE(readsBackAs(text, career.game)) << records;
    }
}

// Values that look wrong but must load unchanged. A stricter range check in the reader would turn
// away such a file, and this test would show it.
TEST(SaveFile, HoldsTheOdditiesOfPlay) {
    Career career;
    GameState& game = career.game;
    game.fed[zuz].injuredWrestlers = -3;
    game.fed[ruv].injuredWrestlers = 45;
    game.fed[ruv].salaryCap = -250'000;
    // 0.25 to the power of 530 is 2 to the power of -1060, and 4000 times that is about 3e-316.
    // This is below the smallest normal double yet not zero, so the save has to carry a subnormal
    // number without rounding it away.
    game.fed[ruv].eventHistory[1].tvIncome = 4000 * std::pow(0.25, 530);
    game.rankingSlot[1] = career.freeAgent().licenseNo;
    career.freeAgent().ranking = 1;
    career.freeAgent().promiseMonths = 999;
    career.at(4).name = "";
    career.at(4).age = 71;
    career.at(4).heat = 0.01;
    career.at(4).condition[BodyPart::noTarget] = -123456.789;
    career.at(5).rival = career.idAt(1);    // without a feud slot
    career.at(6).currentFeud = FeudSlot{2}; // which is free

    // Empties a whole fed into the free agents. Each man's fed, contract and titles change
    // together, because a free agent with a running contract or a title would be refused. The
    // slots of the fed stay as they are during this loop, so walking over them is not disturbed.
    for (const WrestlerId id : blockOf(game, zaz)) {
        Wrestler& released = game.wrestler[id];
        released.fed = freeAgency;
        released.contractExpired = true;
        released.currentWorld = released.currentInter = false;
        appendToBlock(game, freeAgency, id);
    }
    // The fed's side follows: no names in its slots, no men in its count and no champions, so that
    // it agrees with the men who left.
    for (WrestlerId& slot : blockOf(game, zaz)) slot = nobody;
    game.fed[zaz].wrestlers = 0;
    game.fed[zaz].currentWorld = game.fed[zaz].currentInter = nobody;

    EXPECT_TRUE(readsBackAs(career.save(), game));
}

TEST(DamagedFile, IsRefusedForAValueOfTheWrongForm) {
    const std::string save = Career().save();
    const auto with = [&](std::string_view from, std::string_view to) { return replaced(save, from, to); };
    // A renamed key counts as a missing value and is reported like one of the wrong type.
    // 2147483647 wins still fit a 32-bit int, but one more would overflow it; -1e19 is beyond even
    // 64 bits. Dropping a 100 leaves five conditions out of six. The feud case puts a 0 under the
    // key and moves the real list to an unknown one. A list of 499 wrestlers has a wrong length,
    // whereas 100 is accepted as a length and fails later, when the places in the blocks do not
    // match.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "stops being JSON"},
        {save.substr(0, save.size() - 1), "stops being JSON"},
        {"[]", "player is not a record"},
        {with(R"("stamina":)", R"("vigour":)"), "wrestler[1].stamina is not a number"},
        {with(R"("retiring":false)", R"("retiring":0)"), "wrestler[1].retiring is not a flag"},
        {with(R"("fedName":"-")", R"("fedName":7)"), "player.fedName is not a text"},
        {with("Ruza", std::string(1000, 'W')), "fed[1].name is too long"},
        {with(R"("dayText":"Sun")", R"("dayText":"Tue")"), "dayText is not one of its words"},
        {with(R"("month":0)", R"("month":3)"), "].month is not one of its words"},
        {with(R"("wrestlers":30)", R"("wrestlers":29.5)"), "fed[1].wrestlers is not a whole number"},
        {with(R"("wins":0)", R"("wins":2147483647)"), "wrestler[1].wins is out of range"},
        {with("-5000000001", "-1e19"), "fed[1].cash is out of range"},
        {with(R"("actualSecs":"07")", R"("actualSecs":"0x")"), "actualSecs is not a number"},
        {with("100,9999]", "9999]"), "wrestler[1].condition has the wrong length"},
        {with(R"("rankingSlot":[)", R"("rankingSlot":[1,)"), "rankingSlot has the wrong length"},
        {with(R"("feud":[)", R"("feud":0,"unknown":[)"), "fed[1].feud is not a list"},
        {rewritten(save, {{"wrestler", 499}}), "wrestler has the wrong length"},
        {rewritten(save, {{"worldRecord", 8}}), "worldRecord has the wrong length"},
        {rewritten(save, {{"fedRankingSlot", 530}}), "fedRankingSlot has the wrong length"},
        {rewritten(save, {{"wrestler", 100}}), "one place for each wrestler"},
    };
    for (const auto& [text, reason] : cases) EXPECT_THAT(readSaveTable(text).reason(), HasSubstr(reason));
}

TEST(DamagedFile, IsRefusedForAWorldThatWouldBreakTheGame) {
    // The groups run from single values out of range through blocks and places, contracts and
    // titles to feuds. Wrestler 501 is one past the last, and a speed of 3.7 lies between the half
    // seconds 3.5 and 4. Lambdas without captures turn into plain function pointers, which lets
    // them stand in one table.
    const std::pair<void (*)(Career&), std::string_view> cases[] = {
        {[](Career& c) { c.game.playerFed = noFed; }, "playerFed is out of range"},
        {[](Career& c) { c.game.rankingSlot[3] = WrestlerId{501}; }, "rankingSlot[3] is out of range"},
        {[](Career& c) { c.game.commentarySpeed = 3.7; }, "half seconds"},
        {[](Career& c) { c.at(1).stamina = 0; }, "stamina is out of range"},
        {[](Career& c) { c.at(1).energy = 0; }, "energy is out of range"},
        {[](Career& c) { c.at(1).style = Style{5}; }, "style is out of range"},
        {[](Career& c) { c.at(1).currentFeud = FeudSlot{9}; }, "currentFeud is out of range"},
        {[](Career& c) { c.at(1).history[1].month.reset(); }, "without a date"},
        {[](Career& c) { c.game.worldRecord[Record::oldest].month.reset(); }, "no month"},

        {[](Career& c) { c.game.freeAgentsRankingSlotStart = 620; }, "starts at the wrong slot"},
        {[](Career& c) { c.game.fed[ruv].index = zuz; }, "number of another"},
        {[](Career& c) { ++c.game.fed[zuz].wrestlers; }, "one place for each wrestler"},
        {[](Career& c) { c.game.fedRankingSlot[5] = c.idAt(4); }, "not at his place"},
        {[](Career& c) { c.at(4).fed = ruv; }, "not at his place"},
        {[](Career& c) { c.at(4).licenseNo = c.idAt(5); }, "licence of another"},

        {[](Career& c) { c.at(4).contractExpired = true; }, "does not fit his fed"},
        {[](Career& c) { c.freeAgent().contractExpiring = true; }, "does not fit his fed"},
        {[](Career& c) { c.game.fed[ruv].pendingWrestlers = 0; }, "no room"},
        {[](Career& c) {
             for (int place = 1; place <= 11; ++place) c.at(place).nextContractFed = ruv;
             // The pending count is raised along with the signings, so the complaint is about a
             // roster that would outgrow its limit.
             c.game.fed[ruv].pendingWrestlers = 11;
         },
         "no room"},

        {[](Career& c) { c.freeAgent().currentWorld = true; }, "disagree on the World title"},
        {[](Career& c) { c.at(11).currentInter = false; }, "disagree on the Intercontinental title"},
        {[](Career& c) {
             // The old champion has to give up his flag first, or he and his fed would disagree.
             // What remains is a fed that names a free agent as its champion.
             c.at(1).currentWorld = false;
             c.game.fed[zuz].currentWorld = c.freeAgent().licenseNo;
         },
         "not on its roster"},

        {[](Career& c) { c.feud().blue = nobody; }, "without its two rivals"},
        {[](Career& c) { c.feud().red = c.idAt(4); }, "without its two rivals"},
        {[](Career& c) { c.feud() = {.red = c.feud().red}; }, "free feud slot that names"},
        {[](Career& c) { c.feud() = {.blue = c.feud().blue}; }, "free feud slot that names"},
        {[](Career& c) { c.at(2).currentFeud = noFeud; }, "his rival does not share"},
        {[](Career& c) { c.freeAgent().currentFeud = FeudSlot{1}; }, "his rival does not share"},
    };
    for (const auto& [damage, reason] : cases) {
        // The damage is done in place, so every case needs a new career of its own.
        Career career;
        damage(career);
        EXPECT_THAT(readSaveTable(career.save()).reason(), HasSubstr(reason));
    }
}

} // namespace
} // namespace belltime
