/*
 * Shows a form for the wrestler at `statsIndex`, and writes it back only when all of it is valid.
 * The constructor lays out panels, labels and fields, then `reset` fills them with the stored
 * figures. What is typed stays in the fields until `confirm` collects it, marks the faulty entries
 * and hands the whole form to `editWrestler`. The layer slides up when a low field is entered, and
 * back at that field's next other event.
 */
#include "scripts/screens/rules/wrestler_form.h"
#include "scripts/screens/scenes.h"

namespace belltime {
namespace {

using platform::Keyboard;
using platform::TextField;

constexpr double firstRowTop = 100;
constexpr double rowHeight = 66;
constexpr double rowGap = 4;
constexpr double columnWidth = 560;
// The two columns stand 8 to either side of the centre, which leaves 16 between them.
constexpr double leftColumn = centreX - columnWidth - 8;
constexpr double rightColumn = centreX + 8;
constexpr double labelWidth = 330;
constexpr double legendWidth = 160;
constexpr Size fieldSize{90, 50};

constexpr Point resting{0, 0};
constexpr Point clearOfKeyboard{0, -360};
constexpr Millis slideTime{100};

constexpr const char* styleLegend = "Style:\n1 = Brawler\n2 = Technician\n3 = High-Flyer\n4 = All-Rounder";
constexpr const char* instructions =
    "Enter values within the ranges given (Name: Max 25 chars). Press \"Confirm Changes\" when done.\n"
    "You edit these values at your own risk. Don't forget to save game to keep changes!";

// The panel that covers some rows of a column. Rows count from 1.
constexpr Box panelAt(double column, int row, int rows = 1) {
    // Row 2 starts at 100 + 66 = 166. One row is 66 - 4 = 62 high and two are 128, so a tall panel
    // also covers the gap between its rows.
    return {column, firstRowTop + (row - 1) * rowHeight, columnWidth, rows * rowHeight - rowGap};
}

// At the foot of its panel, after the label and so many other fields.
constexpr Box fieldOn(const Box& panel, int fieldsBefore = 0) {
    // The first field starts 330 + 16 = 346 from the panel's left edge, and a second one 90 + 12 =
    // 102 further on, at 448. It ends at 538, inside the panel's 560.
    return {panel.x + labelWidth + 16 + fieldsBefore * (fieldSize.width + 12), panel.bottom() - fieldSize.height - 6,
            fieldSize.width, fieldSize.height};
}

struct LabelledEntry {
    Entry entry;
    const char* label;
    Box panel;
};

constexpr Box heightPanel = panelAt(leftColumn, 2);
// Holds one entry for each panel below the name. The name and the inches are not in it:
// `addFields` adds them by themselves, the inches on the panel of the feet.
constexpr LabelledEntry labelledEntries[] = {
    {Entry::age, "Age (18-55):", panelAt(leftColumn, 1)},
    {Entry::heightFt, "Height (ft ins):", heightPanel},
    {Entry::weight, "Weight (150-600lbs):", panelAt(leftColumn, 3)},
    {Entry::charisma, "Charisma (1-20):", panelAt(leftColumn, 4)},
    {Entry::determination, "Determination (1-20):", panelAt(leftColumn, 5)},
    {Entry::skill, "Skill (1-20):", panelAt(leftColumn, 6)},
    {Entry::speed, "Speed (1-20):", panelAt(leftColumn, 7)},
    {Entry::style, styleLegend, panelAt(rightColumn, 1, 2)},
    {Entry::naturalHeel, "Natural Heel (1-20):", panelAt(rightColumn, 3)},
    {Entry::heroRating, "Hero Rating (1-20):", panelAt(rightColumn, 4)},
    {Entry::stamina, "Stamina (1-20):", panelAt(rightColumn, 5)},
    {Entry::strength, "Strength (1-20):", panelAt(rightColumn, 6)},
    {Entry::workRate, "Work Rate (1-20):", panelAt(rightColumn, 7)},
};

// A faulty entry has a red frame as well as red text, since it may be empty.
struct Field {
    // Both pointers are null until `addField` sets them, and `markFaulty` uses them without a
    // test.
    TextField* input = nullptr;
    platform::Plate* redFrame = nullptr;

    void markFaulty(bool isFaulty) const {
        input->setColour(isFaulty ? textColourRed : textColourBlack);
        redFrame->setVisible(isFaulty);
    }
};

class WrestlerEditor {
public:
    explicit WrestlerEditor(Page& page)
        : page_(page), wrestler_(page.game.wrestler[page.game.statsIndex]), groupScroll_(page.addLayer()) {
        // A tap on the background takes the focus from the field being edited.
        groupScroll_.background("wrestling_start_load_bkgnd.jpg").on(platform::Touch::Phase::tap, [this] {
            dismissKeyboard();
        });
        addFields();
        groupScroll_.text(instructions, across(566, 58), {.size = 24});
        bottomButtonBar(groupScroll_, {{"Cancel\nChanges", page.linkTo("show_fed_stats")},
                                       {"Reset\nValues", [this] { reset(); }},
                                       {"Confirm\nChanges", [this] { confirm(); }}});
        // Comes last because it writes to the field of every entry, and those exist only after
        // `addFields`.
        reset();
    }

private:
    void addFields() {
        // Reaches from the left edge of one column to the right edge of the other: 560 + 16 + 560
        // = 1136.
        constexpr Box namePanel = across(16, 76, rightColumn + columnWidth - leftColumn);
        groupScroll_.headerPanel(namePanel);
        addField(Entry::name, Box::around(namePanel.centre(), {760, fieldSize.height}));

        for (const LabelledEntry& each : labelledEntries) {
            groupScroll_.panel(each.panel);
            addLabel(each);
            addField(each.entry, fieldOn(each.panel));
        }
        addField(Entry::heightIns, fieldOn(heightPanel, 1));
    }

    void addLabel(const LabelledEntry& each) {
        const bool isLegend = each.entry == Entry::style;
        const double width = isLegend ? legendWidth : labelWidth;
        // Either label ends 330 from the panel's left edge, just before the field. The legend is
        // 160 wide and so starts at 170, with its lines aligned left.
        groupScroll_.text(each.label, {each.panel.x + labelWidth - width, each.panel.y, width, each.panel.height},
                          {.align = isLegend ? Align::left : Align::right});
    }

    void addField(Entry entry, const Box& box) {
        platform::Group& group = groupScroll_.group();
        // The negative inset makes the frame 4 larger than the field on each side, so that it
        // shows around it.
        platform::Plate& redFrame = group.addPlate(box.inset(-4, -4), textColourRed, 12);
        TextField& input = group.addField(box, entry == Entry::name ? Keyboard::text : Keyboard::numeric);
        // Whether the field is low is settled once, from its place in the resting layout, so the
        // slide itself does not alter the answer.
        input.onEvent([this, isUnderKeyboard = box.y > screen.centre().y](TextField::Event event) {
            if (event != TextField::Event::began) {
                slideBack();
            } else if (isUnderKeyboard) {
                slideUp();
            }
        });
        fields_[entry] = {&input, &redFrame};
    }

    // Going straight from one low field to another finds the screen still up, and keeps it there.
    void slideUp() {
        platform::Group& group = groupScroll_.group();
        // While the group is between the two positions neither test holds, and no new slide is
        // started.
        if (isResting() || group.offset() == clearOfKeyboard) group.slideTo(clearOfKeyboard, slideTime);
    }

    void slideBack() {
        if (!isResting()) groupScroll_.group().slideTo(resting, slideTime);
    }

    // A slide that has only just begun may still have the resting offset. The second test keeps
    // that from counting as rest, so `slideBack` still acts on it.
    bool isResting() const { return groupScroll_.group().offset() == resting && !groupScroll_.group().isSliding(); }

    void dismissKeyboard() { page_.app.focus(nullptr); }

    void reset() {
        // Reads the wrestler and not the earlier text. A refused `confirm` leaves him as he was,
        // so the values before the edit come back.
        const WrestlerForm stored = formOf(wrestler_);
        for (const Entry entry : WrestlerForm::keys()) {
            fields_[entry].input->setText(stored[entry]);
            fields_[entry].markFaulty(false);
        }
    }

    void confirm() {
        dismissKeyboard(); // so that every red entry is in view
        WrestlerForm typed;
        for (const Entry entry : WrestlerForm::keys()) {
            typed[entry] = fields_[entry].input->text();
            // Marks each entry in turn, valid ones included, so that a red mark from an earlier
            // try goes away once its entry is put right.
            fields_[entry].markFaulty(!isValidEntry(entry, typed[entry]));
        }
        // When an entry is refused the screen stays, with the typed text still in the fields.
        if (editWrestler(wrestler_, page_.random, typed)) page_.goTo("show_fed_stats");
    }

    Page& page_;
    Wrestler& wrestler_;
    Layer groupScroll_;
    ByEntry<Field> fields_;
};

} // namespace

void scenes::show_edit_wrestler(Page& page) {
    // The callbacks of the fields and buttons hold `this`, so the editor must outlast this call;
    // the scene keeps it.
    page.scene.keep<WrestlerEditor>(page);
}

} // namespace belltime
