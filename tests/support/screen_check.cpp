/*
 * Inspects what the harness has on screen and returns a sentence for each fault, so an empty list
 * means that none was found. Both checks start from letteringOf, which picks the texts that have
 * words out of the items and works out where their lines stand. The layout check compares boxes
 * and reads no pixels. The contrast check redraws the screen without its texts, samples the ground
 * behind each line, and then lets the app draw its frame again.
 */
#include "tests/support/screen_check.h"

#include "platform/viewport.h"
#include "scripts/shell/rules/text.h"

#include <algorithm>
#include <cmath>

namespace belltime {
namespace {

using namespace platform;

// The text is the item's own shape and not a copy, so a Lettering must not outlive the shapes on
// the screen it was taken from.
struct Lettering {
    const Text* text;
    Item item;
    std::vector<Box> lines;

    // News, unlike commentary, may run on under a header.
    bool scrolls() const { return text->style().fit == Fit::wrap && item.touchHandler; }
    bool isFaded() const { return item.opacity < 1; }
    std::string quoted() const { return concat("\"", text->text(), "\""); }
};

std::vector<Lettering> letteringOf(const std::vector<Item>& items) {
    std::vector<Lettering> all;
    for (const Item& item : items) {
        const auto* text = dynamic_cast<const Text*>(item.shape);
        if (text == nullptr || text->text().empty()) continue;
        Lettering lettering{text, item, {}};
        for (const TextLine& line : text->layout().lines) {
            // The layout knows nothing of the item's offset, so it is added here. The small inset
            // lets lines that merely touch pass as separate.
            if (!line.text.empty()) lettering.lines.push_back(line.box.movedBy(item.offset).inset(0.1, 0.1));
        }
        all.push_back(std::move(lettering));
    }
    return all;
}

// Compares line with line, not frame with frame, so two frames may cross where neither has
// letters.
bool overlap(const Lettering& a, const Lettering& b) {
    if (a.scrolls() || b.scrolls() || a.isFaded() || b.isFaded()) return false;
    return std::any_of(a.lines.begin(), a.lines.end(), [&](const Box& line) {
        return std::any_of(b.lines.begin(), b.lines.end(), [&](const Box& other) { return line.overlaps(other); });
    });
}

// Relative luminance: each channel is taken back from the sRGB curve to linear light, then
// weighted. The weights add up to 1, so black gives 0 and white 1.
double luminance(Colour colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(Colour a, Colour b) {
    const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
    // Makes the order of the colours irrelevant. Black and white give 1.05 / 0.05 = 21 either way,
    // and two equal colours give 1.
    return std::max(ratio, 1 / ratio);
}

// A few bright specks behind a text do it no harm, so the worst fiftieth of the ground is let off.
double contrastOfLine(const OffScreen& screen, const Box& line, Colour ink) {
    const Box pixels = Viewport(screen.size()).toPixels(line);
    const Box whole{0, 0, screen.size().width, screen.size().height};
    std::vector<double> samples;
    // Every second pixel each way is enough, and two pixels are left out at the top and the bottom
    // of the line.
    for (double y = pixels.y + 2; y < pixels.bottom() - 2; y += 2) {
        for (double x = pixels.x; x < pixels.right(); x += 2) {
            if (!whole.contains(Point{x, y})) continue;
            samples.push_back(contrast(ink, screen.pixelAt(static_cast<int>(x), static_cast<int>(y))));
        }
    }
    // No part of the line could be sampled, so it gets the highest contrast there is and raises no
    // fault.
    if (samples.empty()) return 21;
    std::sort(samples.begin(), samples.end());
    // The samples run from worst to best. Of 200, the four worst are skipped and the fifth counts;
    // with fewer than 50, the very worst counts.
    return samples[samples.size() / 50];
}

// A line of news that has gone under a header or a footer is not there to be read.
bool isCovered(const Lettering& lettering, const Box& line, const std::vector<Item>& items) {
    const auto isItself = [&](const Item& item) { return item.shape == lettering.text; };
    const auto coversIt = [&](const Item& item) {
        return dynamic_cast<const Picture*>(item.shape) != nullptr && item.box().overlaps(line);
    };
    // The search begins at the text itself, because only pictures that come after it in the list
    // are drawn over it.
    return lettering.scrolls() &&
           std::any_of(std::find_if(items.begin(), items.end(), isItself), items.end(), coversIt);
}

void drawWithoutText(Harness& harness) {
    SdlCanvas& canvas = harness.device().canvas();
    canvas.beginFrame();
    for (const Item& item : harness.items()) {
        if (dynamic_cast<const Text*>(item.shape) == nullptr) item.shape->draw(canvas, item);
    }
    canvas.endFrame();
}

} // namespace

std::vector<std::string> layoutFaults(Harness& harness) {
    static const std::filesystem::path assets = sdl::programFolder();
    constexpr double smallestReadable = 12;
    const std::vector<Item> items = harness.items();
    std::vector<std::string> faults;

    for (const Item& item : items) {
        const auto* picture = dynamic_cast<const Picture*>(item.shape);
        if (picture != nullptr && !exists(assets / picture->file())) faults.push_back(picture->file() + " is missing");
    }

    const std::vector<Lettering> all = letteringOf(items);
    for (auto one = all.begin(); one != all.end(); ++one) {
        const Text& text = *one->text;
        if (!one->scrolls() && !visibleBand.contains(one->item.box().inset(0.1, 0.1))) {
            faults.push_back(one->quoted() + " leaves the visible band");
        }
        // Wrapped text is exempt, since it may run on past its frame.
        if (text.style().fit != Fit::wrap && !text.frame().contains(text.bounds().inset(0.1, 0.1))) {
            faults.push_back(one->quoted() + " overflows its box");
        }
        if (text.layout().size < smallestReadable) faults.push_back(one->quoted() + " is too small to read");
        // Looks only at the texts before this one, so each pair is reported once and no text is
        // compared with itself.
        for (auto other = all.begin(); other != one; ++other) {
            if (overlap(*one, *other)) faults.push_back(one->quoted() + " overlaps " + other->quoted());
        }
    }
    return faults;
}

std::vector<std::string> contrastFaults(Harness& harness) {
    // Must come before any sampling, or the letters would be measured against their own ink.
    drawWithoutText(harness);
    std::vector<std::string> faults;
    const std::vector<Item> items = harness.items();
    for (const Lettering& lettering : letteringOf(items)) {
        if (lettering.isFaded() || lettering.text->text() == ">") continue;
        for (const Box& line : lettering.lines) {
            if (isCovered(lettering, line, items)) continue;
            const double ratio = contrastOfLine(harness.screen(), line, lettering.text->style().colour);
            if (ratio < 3) faults.push_back(concat(lettering.quoted(), " has a contrast of ", fixed(ratio, 2)));
        }
    }

    // Puts the texts back, so that whoever reads the screen next finds the app's real frame.
    SdlCanvas& canvas = harness.device().canvas();
    canvas.beginFrame();
    harness.app().draw(canvas);
    canvas.endFrame();
    return faults;
}

} // namespace belltime
