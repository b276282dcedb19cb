/*
 * Turns a wrestler into editable text and back again. One list of entries and their fields serves
 * both directions, so that what `formOf` writes out is what `editWrestler` reads in. All entries
 * are checked before the first field is changed, and the figures that depend on them are worked
 * out last, from the new values.
 */
#include "scripts/screens/rules/wrestler_form.h"

#include "scripts/shell/rules/names.h"
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wrestler_creation.h"
#include "scripts/shell/rules/wrestler_standing.h"

#include <charconv>
#include <optional>

namespace belltime {
namespace {

constexpr std::size_t digitsOfWeight = 3;

struct Limits {
    int lowest;
    int highest;
};

constexpr Limits limitsOf(Entry entry) {
    switch (entry) {
    case Entry::age: return {18, 55};
    case Entry::heightFt: return {5, 7};
    case Entry::heightIns: return {0, 11};
    case Entry::weight: return {150, 600};
    case Entry::style: return {1, 4};
    // Serves the entries rated from 1 to 20. The name does not get this far, since `isValidEntry`
    // answers for it first.
    default: return {1, 20};
    }
}

// The name is left out because it is text. A figure missing here would be neither shown nor
// stored.
void forEachFigure(auto& wrestler, auto visit) {
    visit(Entry::age, wrestler.age);
    visit(Entry::heightFt, wrestler.heightFt);
    visit(Entry::heightIns, wrestler.heightIns);
    visit(Entry::weight, wrestler.weight);
    visit(Entry::style, wrestler.style);
    visit(Entry::naturalHeel, wrestler.naturalHeel);
    visit(Entry::heroRating, wrestler.heroRating);
    visit(Entry::charisma, wrestler.charisma);
    visit(Entry::determination, wrestler.determination);
    visit(Entry::skill, wrestler.skill);
    visit(Entry::speed, wrestler.speed);
    visit(Entry::stamina, wrestler.stamina);
    visit(Entry::strength, wrestler.strength);
    visit(Entry::workRate, wrestler.workRate);
}

// Nothing unless it is all digits, and few enough of them for an `int`.
std::optional<int> wholeNumber(std::string_view text) {
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    // Empty text passes the digit test above, and is refused here because there is nothing to
    // convert.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

} // namespace

WrestlerForm formOf(const Wrestler& wrestler) {
    WrestlerForm form;
    form[Entry::name] = wrestler.name;
    forEachFigure(wrestler, [&](Entry entry, auto figure) { form[entry] = concat(static_cast<int>(figure)); });
    return form;
}

bool isValidEntry(Entry entry, std::string_view text) {
    if (entry == Entry::name) return text.size() <= longestName;
    // A weight of "0200" would read as 200 and be in range, but has four characters and is
    // refused.
    if (entry == Entry::weight && text.size() != digitsOfWeight) return false;
    const std::optional<int> value = wholeNumber(text);
    return value && *value >= limitsOf(entry).lowest && *value <= limitsOf(entry).highest;
}

bool editWrestler(Wrestler& wrestler, Random& random, const WrestlerForm& form) {
    for (const Entry entry : WrestlerForm::keys()) {
        if (!isValidEntry(entry, form[entry])) return false;
    }
    wrestler.name = form[Entry::name];
    forEachFigure(wrestler, [&]<class Figure>(Entry entry, Figure& figure) {
        // Can take the number without a test, since each figure has passed `isValidEntry` above.
        figure = static_cast<Figure>(*wholeNumber(form[entry]));
    });
    // Uses the feet and inches just stored, so it has to come after the loop.
    setHeight(wrestler, wrestler.heightFt, wrestler.heightIns);
    rollPhysiqueRatings(wrestler, random);
    calcAverageRating(wrestler);
    return true;
}

} // namespace belltime
