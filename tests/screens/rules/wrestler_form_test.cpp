/*
 * Checks which texts each entry of the wrestler form accepts, and that editWrestler stores a whole
 * form or leaves the wrestler untouched.
 */
#include "scripts/screens/rules/wrestler_form.h"
#include "tests/support/new_world.h"

#include <gtest/gtest.h>

namespace belltime {
namespace {

TEST(WrestlerForm, AcceptsOnlyDigitsWithinEachRange) {
    // The name's limit of 25 counts bytes: 24 letters and an "é", which takes two in UTF-8, make
    // 26. An empty name passes, but an empty number does not. The age 4294967316 is 2^32 + 20,
    // which would pass as 20 if it wrapped round in 32 bits.
    const struct {
        Entry entry;
        std::vector<std::string> good;
        std::vector<std::string> bad;
    } cases[] = {
        {Entry::name, {"", std::string(25, 'W')}, {std::string(26, 'i'), std::string(24, 'e') + "é"}},
        {Entry::age, {"18", "55", "018"}, {"17", "56", "+20", "20.0", "2e1", " 20", "20 ", "20x", "4294967316"}},
        {Entry::heightFt, {"5", "7"}, {"4", "8"}},
        {Entry::heightIns, {"0", "11"}, {"12", "", "-0", "x", std::string(30, '9')}},
        {Entry::weight, {"150", "600"}, {"149", "601", "0250", "99"}},
        {Entry::style, {"1", "4"}, {"0", "5"}},
        {Entry::naturalHeel, {"1", "20"}, {"0", "21"}},
        {Entry::workRate, {"1", "20"}, {"0", "21"}},
    };
    for (const auto& each : cases) {
        for (const std::string& text : each.good) EXPECT_TRUE(isValidEntry(each.entry, text)) << text;
        for (const std::string& text : each.bad) EXPECT_FALSE(isValidEntry(each.entry, text)) << text;
    }
}

TEST(WrestlerForm, StoresEverythingOrNothing) {
    NewWorld world;
    Wrestler& wrestler = world.at(1);
    wrestler.heat = 10.5;
    wrestler.monsterRating = 1;
    const Wrestler before = wrestler;

    // Only the last entry, a work rate of 21, is out of range, and it must hold back the valid
    // ones before it.
    WrestlerForm form{{" Big Al ", "40", "7", "11", "150", "3", "1", "2", "12", "4", "8", "9", "10", "11", "21"}};
    EXPECT_FALSE(editWrestler(wrestler, world.random, form));
    EXPECT_EQ(wrestler, before);

    form[Entry::workRate] = "13";
    ASSERT_TRUE(editWrestler(wrestler, world.random, form));
    EXPECT_EQ(formOf(wrestler), form);
    // 7 ft 11 ins is 7 * 12 + 11 = 95.
    EXPECT_EQ(wrestler.heightTotalIns, 95);
    EXPECT_GE(wrestler.monsterRating, 16);
    // Charisma 12, skill 8, speed 9, stamina 10, strength 11 and work rate 13 average 10.5, which
    // is rounded up.
    EXPECT_EQ(wrestler.averageRating, 11);
    EXPECT_EQ(wrestler.birthYear, before.birthYear);
    EXPECT_EQ(wrestler.heat, before.heat);
}

} // namespace
} // namespace belltime
