#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/wrestler.h"

#include <string>
#include <string_view>

namespace belltime {

enum class Entry {
    name = 1,
    age,
    heightFt,
    heightIns,
    weight,
    style,
    naturalHeel,
    heroRating,
    charisma,
    determination,
    skill,
    speed,
    stamina,
    strength,
    workRate,
};

template <class Element> using ByEntry = OneBased<Element, static_cast<int>(Entry::workRate), Entry>;

// What the player may rewrite of a wrestler, as he types it.
using WrestlerForm = ByEntry<std::string>;

WrestlerForm formOf(const Wrestler& wrestler);
bool isValidEntry(Entry entry, std::string_view text);

// Stores the form and works out what follows from it. If any entry is not valid, changes nothing and says no.
[[nodiscard]] bool editWrestler(Wrestler& wrestler, Random& random, const WrestlerForm& form);

} // namespace belltime
