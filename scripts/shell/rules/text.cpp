#include "scripts/shell/rules/text.h"

#include <cmath>
#include <cstdio>

namespace belltime {
namespace {

std::string printed(const char* format, int precision, double value) {
    char digits[400]; // room for the largest double in full
    std::snprintf(digits, sizeof digits, format, precision, value);
    return digits;
}

} // namespace

std::string number(double value) {
    // Each cancelled show quarters the TV income, without end.
    if (std::abs(value) < 0.0001) return "0";
    if (std::abs(value) >= 1e13) return fixed(value, 0);
    return printed("%.*g", 14, value);
}

std::string fixed(double value, int decimals) {
    std::string text = printed("%.*f", decimals, value);
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    return text;
}

} // namespace belltime
