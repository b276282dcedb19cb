/*
 * Stands a column of save slots beside a column of buttons, and saves or loads the slot that is
 * selected. The constructor makes the slots and selects the first. addButtons comes after it, and
 * showSummaries fills in the labels and tells which slots hold a save. Selecting a slot or reading
 * the summaries again hides the confirmation, so its question cannot outlast the choice that it
 * names.
 */
#include "scripts/shell/ui/slot_screen.h"

#include "scripts/shell/rules/text.h"
#include "scripts/shell/saves/slots.h"

namespace belltime {
namespace {

constexpr Size slotSize{760, 150};
constexpr double slotsX = 490;
constexpr double buttonsX = 1055;
constexpr Colour grey{0.7, 0.7, 0.7};

// Slots and buttons stand in rows about the same middle, however many there are.
double rowY(int row, int rows) {
    constexpr double middle = 372;
    constexpr double pitch = 204;
    // Rows count from 1: three lie at 168, 372 and 576, two at 270 and 474. Dividing by 2.0 keeps
    // the half row that an even number needs.
    return middle + (row - (rows + 1) / 2.0) * pitch;
}

} // namespace

SlotScreen::SlotScreen(Page& page, int slotCount) : page_(page) {
    for (int number = 1; number <= slotCount; ++number) addSlot(number, {slotsX, rowY(number, slotCount)});
    select(1);
}

void SlotScreen::addSlot(int number, Point centre) {
    const Box box = Box::around(centre, slotSize);
    slots_.push_back({.selected = &page_.picture("file_slot_button_selected.png", box),
                      .deselected = &page_.picture("file_slot_button_deselected.png", box),
                      .label = &page_.text("", box.inset(50, 12), {.size = 34})});
    // The handler holds this, so the screen object must stay where it is while its pictures can be
    // touched.
    slots_.back().deselected->on(platform::Touch::Phase::began, [this, number] { select(number); });
}

// From the top down. That keeps the one that loads clear of the hub's "Advance Game", and safe from a double tap.
void SlotScreen::addButtons(Command command, std::string_view backTo, Action onConfirm) {
    int row = 0;
    const auto add = [&](Command next) {
        // The rows are always three, so without a confirmation the two buttons take the upper two
        // and the lowest stays empty.
        return Button(page_, commandButton, {buttonsX, rowY(++row, 3)}, std::move(next));
    };
    // It has no words yet, because askToConfirm writes them with the slot selected at that moment.
    if (onConfirm) confirmation_ = add({"", std::move(onConfirm)});
    add(std::move(command));
    add({"Back", page_.linkTo(backTo)});
    hideConfirmation();
}

void SlotScreen::select(int number) {
    selected_ = number;
    for (const Slot& slot : slots_) {
        const bool isSelected = &slot == &slots_[number - 1];
        slot.selected->setVisible(isSelected);
        slot.deselected->setVisible(!isSelected);
        slot.label->setColour(isSelected ? textColourWhite : grey);
    }
    hideConfirmation();
}

void SlotScreen::askToConfirm(std::string_view verb) const {
    // Needs a button made by addButtons with an onConfirm, as nothing is checked here.
    confirmation_->setLabel(concat("Confirm\n  ", verb, "\nSlot ", selected_, "?"));
    confirmation_->setVisible(true);
}

void SlotScreen::hideConfirmation() const {
    // There is none while the constructor selects slot 1, nor on a screen with nothing to confirm.
    if (confirmation_) confirmation_->setVisible(false);
}

void SlotScreen::showSummaries() {
    auto slot = slots_.begin();
    for (const SlotSummary& summary : readSlotSummaries(page_.app.device(), static_cast<int>(slots_.size()))) {
        slot->label->setText(summary.label);
        slot->holdsSave = summary.holdsSave;
        ++slot;
    }
    hideConfirmation();
}

void SlotScreen::saveSelected() {
    // The labels are read again whatever result the callback is given.
    saveSlot(page_.app, page_.game, selected_, [this](bool) { showSummaries(); });
}

void SlotScreen::loadSelected() {
    if (loadSlot(page_.app, page_.game, selected_)) {
        page_.goTo("game");
    } else {
        showSummaries(); // the file has changed since they were read
    }
}

} // namespace belltime
