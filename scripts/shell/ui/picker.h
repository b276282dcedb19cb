#pragma once

#include "scripts/shell/rules/picker_search.h"
#include "scripts/shell/ui/button.h"

#include <functional>

namespace belltime {

// A choice on show between a back arrow and a forward arrow, which stand at the two ends of `box`. A choice in one
// of the corners' colours is given a light plate.
class Picker {
public:
    Picker(const Layer& layer, const Box& box, const TextStyle& style, const std::function<void(Direction)>& step);

    void show(std::string choice) const { choice_->setText(std::move(choice)); }

private:
    Text* choice_ = nullptr;
};

} // namespace belltime
