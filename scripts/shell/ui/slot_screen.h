#pragma once

#include "scripts/shell/ui/page.h"

#include <optional>
#include <string_view>
#include <vector>

namespace belltime {

// The body of the save screen and the two load screens: the slots, one of them selected, and buttons at their right.
class SlotScreen {
public:
    SlotScreen(Page& page, int slotCount);

    // With something to confirm, a hidden button for it stands above the other two.
    void addButtons(Command command, std::string_view backTo, Action onConfirm = nullptr);
    void askToConfirm(std::string_view verb) const;

    void showSummaries();
    bool selectedHoldsSave() const { return slots_[selected_ - 1].holdsSave; }

    void saveSelected();
    void loadSelected();

private:
    struct Slot {
        Picture* selected;
        Picture* deselected;
        Text* label;
        bool holdsSave = false;
    };

    void addSlot(int number, Point centre);
    void select(int number);
    void hideConfirmation() const;

    Page& page_;
    std::vector<Slot> slots_;
    int selected_ = 1;
    std::optional<Button> confirmation_;
};

} // namespace belltime
