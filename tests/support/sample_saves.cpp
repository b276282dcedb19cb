/*
 * Prepares worlds and save texts for tests that store and load them. One half edits a World in
 * place, giving it a past or cutting it down to fewer wrestlers. The other half works on the text
 * of a save, which is parsed to JSON and written out again, value by value, in another form. The
 * halves meet in olderSave, which cuts the lists in the text but leaves the world to be shrunk
 * beforehand by the caller.
 */
#include "tests/support/sample_saves.h"

#include "platform/json_reader.h"
#include "platform/json_writer.h"
#include "scripts/shell/rules/blocks.h"
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/titles.h"
#include "scripts/shell/saves/save_table.h"

#include <algorithm>
#include <charconv>

namespace belltime {
namespace {

using platform::JsonKind;
using platform::JsonValue;
using Lengths = std::map<std::string_view, std::size_t>;

// Fills in one side only, so a feud takes two calls with the men swapped. The slot must be the one
// whose feud entry addHistory fills.
void joinFeud(Wrestler& wrestler, Corner corner, const Wrestler& rival) {
    wrestler.currentFeud = FeudSlot{8};
    wrestler.feudCorner = corner;
    wrestler.rival = rival.licenseNo;
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, so
// 0.5 becomes 5e-01. It adds no terminating null, hence the string built from two pointers.
std::string withExponent(double value) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::scientific).ptr};
}

std::string rewrittenValue(JsonValue value, const Lengths& lengths) {
    if (value.is(JsonKind::number)) return withExponent(value.number());
    if (value.is(JsonKind::boolean)) return value.boolean() ? "true" : "false";
    if (value.is(JsonKind::string)) return platform::JsonWriter().string(value.string()).take();

    const bool isObject = value.is(JsonKind::object);
    std::vector<JsonValue> children = value.children();
    // Only keys may change places. The order of an array carries meaning, so it stays.
    if (isObject) std::reverse(children.begin(), children.end());
    // The filler is the list itself, so a length beyond the list's own would make the recursion
    // endless. Lengths may only cut.
    if (lengths.contains(value.key())) children.resize(lengths.at(value.key()), value);

    std::string text;
    for (const JsonValue child : children) {
        if (!text.empty()) text += ",\n";
        if (isObject) text += concat("\"", child.key(), "\": ");
        text += rewrittenValue(child, lengths);
    }
    return isObject ? concat("{", text, "}") : concat("[", text, "]");
}

} // namespace

void addHistory(World& world) {
    const auto at = [&](int place) -> Wrestler& { return world.wrestler[wrestlerAt(world, zuz, Place{place})]; };
    world.dayText = Day::sun;
    world.week = 4;
    world.month = Month::dec;
    world.year = 2033;
    world.commentarySpeed = 0.5;

    at(1).name = "Se\u00f1or \"Back\\slash\"";
    at(1).history[1] = {"Ox (W)(IC)", WinLoss::draw, Finish::doubleCountout, "-", 3, Month::nov, 2033, 12.35, "ZUZ TV"};
    at(2).isInjured = true;
    // A third has no exact decimal or binary form, so any rounding in a save shows up.
    at(2).injury[BodyPart::legs] = {"a torn hamstring", 2, 100.0 / 3};
    at(2).condition[BodyPart::legs] = 100.0 / 3;

    world.fed[zuz].feud[FeudSlot{8}] = {at(1).licenseNo, at(2).licenseNo, 10.90625 * 0.9, 7, 3, 1, true};
    joinFeud(at(1), Corner::red, at(2));
    joinFeud(at(2), Corner::blue, at(1));

    at(3).contractExpiring = true;
    at(3).nextContractFed = ruv;
    world.fed[ruv].pendingWrestlers = 1;

    // Below the range of 32 bits, which ends at -2,147,483,648.
    world.fed[zuz].cash = -5'000'000'001;
    world.fed[zuz].eventHistory[1] = {1.76, "Wk 4 Dec 2033", Trend::falling, -225, 100, 200, 22.5, 4001.0 / 4};
    world.fed[zuz].ppvHistory[1] = {0.375, "Nov 2033", Trend::rising, 90'000, 9'000, 10'000, 40, 37.5};
    world.worldRecord[Record::oldest] = {at(1).name, 3, Month::nov, 2033, 0, 47, 11, 3};
}

void shrinkToOlderWorld(World& world) {
    const auto isTooNew = [](WrestlerId id) { return id.value() > wrestlersInOlderWorld; };
    for (const FedId fed : {zuz, ruv, zaz, freeAgency}) {
        const auto block = blockOf(world, fed);
        // Keeps the order of those who stay. A block of 5, 120, 9 becomes 5, 9, nobody, and its
        // length 2.
        const auto end = std::remove_if(block.begin(), block.end(), isTooNew);
        std::fill(end, block.end(), nobody);
        blockLength(world, fed) = static_cast<int>(end - block.begin());
        renumberBlock(world, fed);
    }
    for (Fed& fed : world.fed) {
        for (const Title title : bothTitles) {
            if (isTooNew(championOf(fed, title))) championOf(fed, title) = nobody;
        }
    }
    // Comes last, when the blocks and the titles have already been cut.
    calcTop10Heat(world);
}

std::string rewritten(std::string_view save, const Lengths& lengths) {
    return rewrittenValue(platform::JsonDocument::parse(save)->root(), lengths);
}

std::string olderSave(const World& world) {
    return rewritten(buildSaveTable(world, sampleTime),
                     {{"wrestler", 100}, {"rankingSlot", 100}, {"fedRankingSlot", 220}});
}

} // namespace belltime
