#pragma once

#include "scripts/shell/ui/page.h"

#include <string>
#include <vector>

namespace belltime {

inline constexpr Box newsflashHeader{0, wholeArea.y, screen.width, 170};

// With today's date. Drawn after the news, which may run up under it.
void showNewsflashHeader(const Page& page);

struct NewsflashShape {
    int lines = 0;
    double baseLine = 0; // the lower edge of the newest line
    double gap = 0;
    double textSize = 32;
    double width = screen.width - 100;
    Align align = Align::left;
};

// A column of wrapped texts. The newest stands at the bottom, and pushes the others up until they drop out.
class Newsflash {
public:
    Newsflash(const Layer& layer, const NewsflashShape& shape);

    void addNewsflashLine(std::string text, Colour colour = textColourWhite) const;

    // Newest first. A line's offset tells how far it stands above the base line.
    const std::vector<Text*>& lines() const { return lines_; }

    // The upper edge of the highest line that holds text.
    double top() const;

private:
    NewsflashShape shape_;
    std::vector<Text*> lines_;
};

} // namespace belltime
