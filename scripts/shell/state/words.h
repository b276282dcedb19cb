#pragma once

#include "platform/check.h"

#include <array>
#include <optional>
#include <string_view>

namespace belltime {

// A closed set has one table, `wordsOf`, which gives its texts to screens and to save files.
template <class Set> struct Word {
    Set member;
    std::string_view text;
};

template <class Set>
concept Worded = requires(Set member) {
    wordsOf(member);
};

template <Worded Set> inline constexpr auto wordTable = wordsOf(Set{});

template <Worded Set> constexpr std::string_view textOf(Set member) {
    for (const Word<Set>& word : wordTable<Set>) {
        if (word.member == member) return word.text;
    }
    platform::stopOnBrokenPromise("every member of a set has its word");
}

template <Worded Set> constexpr std::optional<Set> memberNamed(std::string_view text) {
    for (const Word<Set>& word : wordTable<Set>) {
        if (word.text == text) return word.member;
    }
    return std::nullopt;
}

} // namespace belltime
