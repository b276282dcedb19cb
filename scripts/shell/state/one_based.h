/*
 * Wraps a `std::array` so that it is read with keys from 1 to `Size`, where a key may be an int or
 * an enum member. Indexing and slicing check the key in one private helper, which turns it into an
 * offset from 0, while iteration runs straight over the array.
 */
#pragma once

#include "platform/check.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace belltime {

// An array that counts from 1, takes only its own kind of key, and checks it.
template <class Element, int Size, class Key = int> struct OneBased {
    std::array<Element, Size> elements{};

    static constexpr OneBased filledWith(const Element& element) {
        // The comma drops each index and yields `element`, so the pack expands to `Size` copies of
        // it.
        return [&]<std::size_t... Each>(std::index_sequence<Each...>) {
            return OneBased{{(static_cast<void>(Each), element)...}};
        }
        (std::make_index_sequence<Size>());
    }

    static constexpr int size() { return Size; }
    static constexpr bool has(Key key) { return static_cast<int>(key) >= 1 && static_cast<int>(key) <= Size; }
    static constexpr std::array<Key, Size> keys() {
        return []<std::size_t... Each>(std::index_sequence<Each...>) {
            // The keys are made by a cast, so an enum needs members numbered from 1 without gaps
            // for each key to name one.
            return std::array<Key, Size>{static_cast<Key>(static_cast<int>(Each) + 1)...};
        }
        (std::make_index_sequence<Size>());
    }

    constexpr Element& operator[](Key key) { return elements[offsetOf(key)]; }
    constexpr const Element& operator[](Key key) const { return elements[offsetOf(key)]; }

    constexpr std::span<Element> slice(Key first, int count) { return sliceOf<Element>(*this, first, count); }
    constexpr std::span<const Element> slice(Key first, int count) const {
        return sliceOf<const Element>(*this, first, count);
    }

    // Moves every element down one place, losing the last, and puts this one first.
    constexpr void pushFront(Element element) {
        // Each swap stores the carried element and picks up the old one: 9 put before 1, 2, 3
        // gives 9, 1, 2.
        for (Element& held : elements) std::swap(held, element);
    }

    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
    bool operator==(const OneBased&) const = default;

private:
    static constexpr std::size_t offsetOf(Key key) {
        platform::check(has(key), "an index lies within its array");
        return static_cast<std::size_t>(static_cast<int>(key) - 1);
    }

    template <class Viewed, class Self> static constexpr std::span<Viewed> sliceOf(Self& self, Key first, int count) {
        platform::check(count >= 0 && static_cast<int>(first) - 1 + count <= Size, "a slice lies within its array");
        // Indexing checks `first` too, so even an empty slice must start at a valid key.
        return {&self[first], static_cast<std::size_t>(count)};
    }
};

} // namespace belltime
