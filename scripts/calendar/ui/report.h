#pragma once

#include "scripts/shell/ui/layer.h"

#include <string>

namespace belltime {

// A member of staff's findings: labelled paragraphs, one panel under another from the top of a box.
class Report {
public:
    Report(const Layer& layer, const Box& box, double labelWidth)
        : layer_(layer), rest_(box), labelWidth_(labelWidth) {}

    void add(std::string label, std::string finding, double height);

private:
    Layer layer_;
    Box rest_;
    double labelWidth_;
};

} // namespace belltime
