/*
 * Turns the text of a save file into a SaveTable, or into a failure that names the first value at
 * fault. Once the text is parsed, describe walks the world and the save time and hands a
 * FieldReader the name, target and range of each field. The reader picks a read overload by the
 * type of the target, and a nested record gets a reader of its own. List lengths and
 * contradictions are checked only after the fields have been read without a fault, and absent
 * world records are defined last.
 */
#include "platform/json_reader.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/world_records.h"
#include "scripts/shell/saves/consistency.h"
#include "scripts/shell/saves/fields.h"

#include <cmath>

namespace belltime {
namespace {

using platform::Failure;
using platform::JsonKind;
using platform::JsonValue;

// The longest that the game writes is the line-up of a tag match, at under a third of this.
constexpr std::size_t longestText = 500;

// What is wrong with a value. Each list and record around it puts its own part of the path in front, until it
// reads "wrestler[12].history[3].week is out of range".
using Fault = std::optional<std::string>;

// Counts, money, ids and numbered sets.
template <class Value>
concept WholeNumber = requires(Value value) {
    static_cast<int>(value);
};

// Reads the fields of one object, up to the first fault.
class FieldReader {
public:
    explicit FieldReader(JsonValue object) : object_(object) {}

    // After a fault the remaining calls return at once, so describe can run to its end and the
    // first fault is still the one reported. The name goes in front: "week" and " is out of range"
    // make "week is out of range".
    void operator()(std::string_view name, auto&& value, auto... range) {
        if (fault_) return;
        if (const Fault fault = read(object_.member(name), value, range...)) fault_ = concat(name, *fault);
    }

    const Fault& fault() const { return fault_; }

private:
    static Fault read(JsonValue json, bool& flag) {
        if (!json.is(JsonKind::boolean)) return " is not a flag";
        flag = json.boolean();
        return {};
    }

    static Fault read(JsonValue json, std::string& text) {
        if (!json.is(JsonKind::string)) return " is not a text";
        if (json.string().size() > longestText) return " is too long";
        text = json.string();
        return {};
    }

    static Fault read(JsonValue json, double& value, Range range) {
        if (!json.is(JsonKind::number)) return " is not a number";
        // The target is written only after this check, so a refused number leaves it as it was. A
        // value that is not a number in the floating-point sense fails both comparisons and is
        // refused too.
        if (!range.holds(json.number())) return " is out of range";
        value = json.number();
        return {};
    }

    // Another writer may give ten million as 1e7, or thirty as 30.0.
    template <WholeNumber Whole> static Fault read(JsonValue json, Whole& whole, Range range) {
        double value = 0;
        if (Fault fault = read(json, value, range)) return fault;
        // 30.0 passes and 30.5 is refused.
        if (value != std::trunc(value)) return " is not a whole number";
        using Underlying = std::conditional_t<Is<Whole, Money>, Money, int>;
        // The range was checked before this cast, which matters because converting a double too
        // large for the target type is undefined. Money has its own path since range::money
        // reaches 1e15, far beyond an int.
        whole = static_cast<Whole>(static_cast<Underlying>(value));
        return {};
    }

    template <Worded Set> static Fault read(JsonValue json, Set& member) {
        const std::optional<Set> named = memberNamed<Set>(json.string());
        if (!named) return " is not one of its words";
        member = *named;
        return {};
    }

    static Fault read(JsonValue json, std::optional<Month>& month) {
        // Zero is how the writer stores an absent month. The target is left alone, so it has to be
        // empty beforehand.
        if (json.is(JsonKind::number) && json.number() == 0) return {};
        return read(json, month.emplace());
    }

    static Fault read(JsonValue json, ClockFigure& figure, Range range) {
        const std::string_view text = json.string();
        // Only a zero followed by one digit counts as padded: "05" gives 5 with isPadded set, and
        // is written back as "05". Everything else must be a number, so the text "12" is refused
        // by the call below.
        if (text.size() != 2 || text[0] != '0' || text[1] < '0' || text[1] > '9')
            return read(json, figure.value, range);
        figure = {text[1] - '0', true};
        return {};
    }

    template <class Element, int Size, class Key>
    static Fault read(JsonValue json, OneBased<Element, Size, Key>& list, auto... range) {
        // Passing Size as the shortest length makes the list exact: it must have as many elements
        // as the target.
        return readList(json, list, Size, range...);
    }

    // Some writers cannot tell an empty list from an empty object.
    template <class List> static Fault read(JsonValue json, Growing<List>& growing, auto... range) {
        // An empty value leaves the list as it was. Other values go through readList with a
        // shortest length of 0, so a growing list may have from 0 to Size elements.
        const bool isEmpty = json.is(JsonKind::null) || (json.is(JsonKind::object) && json.children().empty());
        return isEmpty ? Fault() : readList(json, growing.list, 0, range...);
    }

    static Fault read(JsonValue json, Described auto& record) { return readRecord(json, record); }

    template <class Element, int Size, class Key>
    static Fault readList(JsonValue json, OneBased<Element, Size, Key>& list, int shortest, auto... range) {
        if (!json.is(JsonKind::array)) return " is not a list";
        const std::vector<JsonValue> elements = json.children();
        if (std::ssize(elements) < shortest || elements.size() > Size) return " has the wrong length";

        int index = 0;
        for (const JsonValue element : elements) {
            const auto key = static_cast<Key>(++index);
            Fault fault;
            // A world record is described together with its key, so the key is passed on as the
            // row. Other elements take the range of the list instead.
            if constexpr (Is<Element, WorldRecord>) {
                fault = readRecord(element, list[key], key);
            } else {
                fault = read(element, list[key], range...);
            }
            // The index counts from 1, as in the game's own lists. A fault ".week is out of range"
            // in the third element becomes "[3].week is out of range".
            if (fault) return concat("[", index, "]", *fault);
        }
        return {};
    }

    static Fault readRecord(JsonValue json, auto& record, auto... row) {
        if (!json.is(JsonKind::object)) return " is not a record";
        FieldReader field(json);
        // A fresh reader keeps the fault of this record apart from that of its parent, which then
        // adds its own name in front.
        describe(field, record, row...);
        return field.fault_ ? concat(".", *field.fault_) : Fault();
    }

    JsonValue object_;
    Fault fault_;
};

int lengthOf(JsonValue file, std::string_view list) {
    // Asks the file and not the world, whose lists have the same size however many elements were
    // read.
    return static_cast<int>(file.member(list).children().size());
}

// Only an older world has shorter lists, and the world records are all there or all missing.
Fault lengthFault(JsonValue file, const World& world) {
    const int records = lengthOf(file, "worldRecord");
    if (records != 0 && records != world.worldRecord.size()) return "worldRecord has the wrong length";

    const int population = lengthOf(file, "wrestler");
    // A world of 100 wrestlers may have shorter ranking lists, so it skips the two checks below. A
    // count between 100 and the full total is refused.
    if (population == wrestlersInOlderWorld) return {};
    if (population != totalWrestlers) return "wrestler has the wrong length";
    if (lengthOf(file, "rankingSlot") != World::League::size()) return "rankingSlot has the wrong length";
    if (lengthOf(file, "fedRankingSlot") != World::Blocks::size()) return "fedRankingSlot has the wrong length";
    return {};
}

} // namespace

platform::Result<SaveTable> readSaveTable(std::string_view text) {
    auto document = platform::JsonDocument::parse(text);
    if (!document) return Failure{document.reason()};
    const JsonValue file = document->root();

    SaveTable table;
    FieldReader field(file);
    describe(field, *table.world);
    // The same reader serves both calls, so the save time lies beside the world's fields at the
    // top level of the file, and a fault in the world also stops the reading here.
    describe(field, table.savedAt);
    if (field.fault()) return Failure{*field.fault()};
    if (const Fault fault = lengthFault(file, *table.world)) return Failure{*fault};

    // This count is what later marks the table as an older world. Wrestlers beyond it still hold
    // their default values, so the next check is told where to stop relying on the file.
    table.population = lengthOf(file, "wrestler");
    if (const Fault fault = firstContradiction(*table.world, table.population)) return Failure{*fault};

    // The length check has let through only a full list or none, so this never overwrites records
    // that came from the file.
    if (lengthOf(file, "worldRecord") == 0) defineWorldRecords(*table.world);
    return table;
}

} // namespace belltime
