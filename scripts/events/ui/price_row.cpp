/*
 * Lays out a price with two buttons on either side, and updates the caller's variable and the text
 * together at each press. The buttons outlast the call: they copy the range and the callback but
 * refer to the price itself, so that variable must live as long as they do.
 */
#include "scripts/events/ui/price_row.h"

#include "scripts/shell/rules/text.h"
#include "scripts/shell/ui/button.h"

#include <cmath>

namespace belltime {
namespace {

std::string dollarsAndCents(double amount) {
    return dollars(fixed(amount, 2));
}

} // namespace

void priceRow(const Layer& layer, double top, const PriceRange& range, double& price, const Action& changed) {
    constexpr double pitch = barButton.size.width + 6;
    // The inset of two pitches at each end leaves room for the two buttons there.
    const Box window = across(top, barButton.size.height, priceRowWidth).inset(2 * pitch, 2);
    price = range.opening;
    layer.panel(window);
    Text& shown = layer.text(dollarsAndCents(price), window, {.size = 46, .colour = textColourYellow});

    const auto addButton = [&](double change, double x) {
        const auto changePrice = [range, change, changed, &price, &shown] {
            price = range.changed(price, change);
            shown.setText(dollarsAndCents(price));
            // The callback is optional, and runs after the price has been set, so it can read the
            // new one.
            if (changed) changed();
        };
        Button(layer, barButton, {x, window.centre().y},
               {concat(change < 0 ? "-" : "+", dollarsAndCents(std::abs(change))), changePrice});
    };
    constexpr double reach = (priceRowWidth - barButton.size.width) / 2;
    addButton(-10, centreX - reach);
    addButton(-2.5, centreX - reach + pitch);
    addButton(2.5, centreX + reach - pitch);
    addButton(10, centreX + reach);
}

} // namespace belltime
