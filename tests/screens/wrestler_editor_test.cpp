/*
 * Works the wrestler editor by touch and typing, and checks what gets stored, which entries are
 * marked as faulty and how the screen slides for the keyboard. The fixture opens the editor on the
 * first wrestler of the player's fed and keeps a copy of him for comparison. Typed text stays in
 * the fields until the changes are confirmed, so the tests can tell an edit from a stored value.
 * The last test follows one odd name through saving, loading and a match.
 */
#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"
#include "tests/screens/reading.h"

namespace belltime {
namespace {

using platform::Millis;
using platform::TextField;

class WrestlerEditorScreen : public testing::Test {
protected:
    // The members below are set up before this body runs, so the copy is taken before the editor
    // opens.
    WrestlerEditorScreen() { player.tap("Feds").tap("Roster").tap("Stats").tap("Edit\nWrestler"); }

    // The first field after a label. The name's field has none, and comes first of all.
    platform::Item fieldAfter(std::string_view label) {
        // An empty label counts as already passed, which makes the very first field the answer.
        bool isPastLabel = label.empty();
        for (const platform::Item& item : harness.items()) {
            if (const auto* text = dynamic_cast<platform::Text*>(item.shape))
                isPastLabel |= text->text().starts_with(label);
            // The flag stays on once the label is found, so other items may lie between it and its
            // field.
            if (isPastLabel && dynamic_cast<TextField*>(item.shape) != nullptr) return item;
        }
        platform::stopOnBrokenPromise("the editor has that field");
    }
    TextField& field(std::string_view label) { return dynamic_cast<TextField&>(*fieldAfter(label).shape); }

    // These go by the harness, since a screen that has slid up is meant to leave the band.
    void beginEditing(std::string_view label) {
        harness.touch(fieldAfter(label).box().centre());
        harness.wait(Millis{100});
    }
    void enter(std::string_view label, std::string_view text) {
        beginEditing(label);
        // Typing replaces the old content, so an empty text clears the field.
        EXPECT_TRUE(harness.type(text));
        player.wait(100);
    }
    // The name's field sits at the top of the visible band when nothing has slid, so its distance
    // above that is the slide.
    double slidUpBy() { return platform::visibleBand.y - fieldAfter("").offset.y; }

    // The order matters: the harness and the wrestler are references taken from player, and the
    // copy is taken from the wrestler.
    Playtest player = Playtest::newGame("ZUZ");
    Harness& harness = player.harness();
    Wrestler& wrestler = wrestlerIn(player, zuz, 1);
    const Wrestler before = wrestler;
};

TEST_F(WrestlerEditorScreen, EachFieldEditsWhatItsLabelSays) {
    const std::pair<const char*, int Wrestler::*> ratings[] = {
        {"Natural Heel", &Wrestler::naturalHeel},
        {"Hero Rating", &Wrestler::heroRating},
        {"Charisma", &Wrestler::charisma},
        {"Determination", &Wrestler::determination},
        {"Skill", &Wrestler::skill},
        {"Speed", &Wrestler::speed},
        {"Stamina", &Wrestler::stamina},
        {"Strength", &Wrestler::strength},
        {"Work Rate", &Wrestler::workRate},
    };
    // The values run from 1 to 9, so two fields that were swapped would be noticed.
    int value = 0;
    for (const auto& rating : ratings) enter(rating.first, concat(++value));
    enter("Age", "55");
    // The first field after this label holds the feet; the inches are left alone and must come out
    // as before.
    enter("Height", "7");
    enter("Weight", "600");
    enter("Style", "3");
    EXPECT_EQ(wrestler, before);

    EXPECT_EQ(player.tap("Confirm\nChanges").scene(), "show_fed_stats");
    EXPECT_TRUE(player.seesPart(concat("High-Flyer. 7ft ", before.heightIns, "ins 600lbs. Age: 55.")));
    value = 0;
    for (const auto& rating : ratings) EXPECT_EQ(wrestler.*rating.second, ++value) << rating.first;
}

TEST_F(WrestlerEditorScreen, MarksEveryFaultyEntryAndStoresNothing) {
    enter("", std::string(26, 'i'));
    enter("Age", "");
    enter("Speed", "21");
    // 20 is the highest value allowed, so this field must stay black among the faulty ones.
    enter("Skill", "20");
    player.tap("Confirm\nChanges").inspect("show_edit_wrestler");
    for (const char* label : {"", "Age", "Speed"}) EXPECT_EQ(field(label).colour(), textColourRed) << label;
    EXPECT_EQ(field("Skill").colour(), textColourBlack);

    enter("Age", "18");
    player.tap("Confirm\nChanges");
    // Each confirmation judges the fields again: the corrected age loses its red, while the speed
    // keeps it and still blocks the storing.
    EXPECT_EQ(field("Age").colour(), textColourBlack);
    EXPECT_EQ(field("Speed").colour(), textColourRed);

    player.tap("Reset\nValues");
    EXPECT_EQ(field("").text(), before.name);
    EXPECT_EQ(field("Speed").colour(), textColourBlack);

    enter("", "Somebody Else");
    EXPECT_EQ(player.tap("Cancel\nChanges").scene(), "show_fed_stats");
    EXPECT_EQ(wrestler, before);
}

TEST_F(WrestlerEditorScreen, SlidesTheLowFieldsClearOfTheKeyboard) {
    beginEditing("Charisma");
    EXPECT_EQ(slidUpBy(), 0);
    beginEditing("Determination");
    EXPECT_EQ(slidUpBy(), 360);
    EXPECT_TRUE(platform::visibleBand.contains(fieldAfter("Determination").box()));
    // Moving between two low fields must not add a second slide to the first.
    beginEditing("Work Rate");
    EXPECT_EQ(slidUpBy(), 360);

    // A touch away from the fields ends the editing, which brings the screen back down.
    harness.touch({20, 200});
    player.wait(100);
    EXPECT_EQ(slidUpBy(), 0);
    EXPECT_EQ(harness.app().focusedField(), nullptr);
}

TEST_F(WrestlerEditorScreen, AnOddNameIsKeptAsTyped) {
    // Quotes, a backslash, format codes, a tag and placeholders must all stay plain text. In a raw
    // string the \n is two characters, and the whole name takes 22 bytes of the 25 allowed.
    const std::string name = R"("Zoë" \n%s<b>{a}{0}%1)";
    enter("", name);
    EXPECT_TRUE(player.tap("Confirm\nChanges").sees(concat("1. ", name, " (ZUZ)")));

    player.tap("Main\nMenu").tap("Game\nMenu").tap("Save").tap("Save").tap("Confirm\n  Save\nSlot 1?");
    // Changing the name after saving proves that the load brings the old one back. The reference
    // is used again later, so loading has to fill the same wrestler and not replace him.
    wrestler.name = "Unsaved";
    player.tap("Back").tap("Load").tap("Load").tap("Confirm\n  Load\nSlot 1?");
    EXPECT_TRUE(player.tap("Feds").tap("Roster").seesPart(name));

    player.game().playerFed = ruv; // so that the computer books tonight's card
    player.tap("Main\nMenu").tap("Advance\nGame").tap("Continue");
    // Puts him in the first match, whomever the computer booked there.
    player.game().bookedMatch[1].matchWrestler[1].license = wrestler.licenseNo;
    player.tap("Attend\nEvent").tap("Watch\nFight");
    // The name standing alone, or with its title marks, does not count; it has to appear inside a
    // longer text.
    const auto inASentence =
        testing::AllOf(testing::HasSubstr(name), testing::Ne(name), testing::Ne(markedName(wrestler)));
    // The wording varies, so this waits up to 30 times and stops as soon as such a sentence shows.
    for (int line = 0; line < 30 && !testing::Value(player.texts(), testing::Contains(inASentence)); ++line)
        player.wait(2000);
    EXPECT_THAT(player.texts(), testing::Contains(inASentence));
    EXPECT_THAT(std::string(player.scene()), testing::StartsWith("run_match_"));
}

} // namespace
} // namespace belltime
