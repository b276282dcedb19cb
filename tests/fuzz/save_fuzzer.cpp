/*
 * Feeds arbitrary bytes to the save reader and, where they load, brings the world up to date,
 * saves it and demands that reading it back gives an equal world. Input that the reader refuses is
 * passed over without complaint. The custom mutator derives most inputs from an existing save by
 * exchanging one JSON value, which lets them get past the parser and into the rules behind it.
 */
#include "scripts/shell/rules/rankings.h"
#include "scripts/shell/saves/save_table.h"

#include <algorithm>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace belltime {
namespace {

using platform::check;

constexpr std::string_view awkwardNumbers[] = {"0",   "-1",  "1",   "2",   "4",   "9",   "40",         "41",  "101",
                                               "500", "501", "620", "999", "0.5", "1e6", "2147483648", "1e19"};
constexpr std::string_view awkwardValues[] = {"null", "[]", "{}", "0", R"("")", R"("Jan")", R"("\u0000")"};

// Random bytes seldom leave a file that is still JSON, so most mutations swap one value for another.
void swapOneValue(std::string& text, Random& random) {
    // Wrestlers fill nearly all of a file. What stands before and after them gets its share too.
    const int size = static_cast<int>(text.size());
    const int edge = std::min(size, 12'000);
    const int spots[] = {random.between(0, size), random.between(0, edge), random.between(size - edge, size)};

    const std::size_t before = text.find_first_of(":,", random.pick(spots));
    if (before == std::string::npos) return;
    // With "a":1,"b":2} and a hit on the comma, end is the closing brace. The search back from
    // there stops at the second colon, so 2 is replaced and the key b survives.
    const std::size_t end = text.find_first_of(",]}", before + 1);
    if (end == std::string::npos) return;
    const std::size_t start = text.find_last_of(":,[", end - 1) + 1;

    const std::string_view old = std::string_view(text).substr(start, end - start);
    std::string_view value = random.pick(awkwardNumbers);
    // The replacement mostly keeps to the old kind of value: booleans flip and bare values become
    // numbers. A string may turn into null, a list or an object as well.
    if (old.ends_with("true")) value = "false";
    if (old.ends_with("false")) value = "true";
    if (old.ends_with('"')) value = random.pick(awkwardValues);
    text.replace(start, end - start, value);
}

void tryFile(std::string_view text) {
    auto table = readSaveTable(text);
    if (!table) return;

    World& world = *table->world;
    Random random;
    if (table->isOlderWorld()) addMissingWrestlers(world, random);
    for (const FedId fed : allFeds) calcFedRankings(world, fed);
    calcTop10Heat(world);

    auto again = readSaveTable(buildSaveTable(world, {2024, 1, 1}));
    check(again && *again->world == world, "a world that was loaded can be saved and loaded again");
}

} // namespace
} // namespace belltime

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    belltime::tryFile({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    platform::Random random(seed);
    if (random.between(1, 4) == 1) return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, data + size);
    belltime::swapOneValue(text, random);
    // copy writes at most maxSize bytes and returns how many, so a save that the swap made too
    // long is cut off instead of overrunning the buffer.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
