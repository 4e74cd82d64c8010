/*
 * Reads, clamps and steps the amount that a spin box's text stands for. The reading goes through
 * parseSpinInteger, whose bounded result the other functions can clamp and step without overflow.
 * Callers must pass min no greater than max, as std::clamp requires.
 */
#include "ui/spin_value.h"

#include "ui/controls.h"

#include <algorithm>
#include <limits>

namespace ui {

std::optional<long long> parseSpinInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // One past the largest int, so that either sign can still reach the end of the int range:
    // 99999999999 stops at 2147483648, and its negative at -2147483648. Capping after each digit
    // also keeps the product within long long, however long the text is.
    constexpr long long saturation = std::numeric_limits<int>::max() + 1LL;
    long long magnitude = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        magnitude = std::min(saturation, magnitude * 10 + (ch - '0'));
    }
    return negative ? -magnitude : magnitude;
}

int spinValueFromText(std::string_view text, int min, int max) {
    const auto parsed = parseSpinInteger(text);
    if (!parsed)
        return min;
    return static_cast<int>(std::clamp<long long>(*parsed, min, max));
}

std::string normalizedSpinText(std::string_view text, int min, int max) {
    return std::to_string(spinValueFromText(text, min, max));
}

int steppedSpinValue(std::string_view text, int min, int max, int increment, bool up) {
    const long long current = spinValueFromText(text, min, max);
    // Worked out in long long, because a step near the end of the int range would overflow before
    // the clamp. With max 100 and increment 5, "98" gives 103 and then 100.
    const long long next = up ? current + increment : current - increment;
    return static_cast<int>(std::clamp<long long>(next, min, max));
}

bool spinAcceptsChar(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == U'+' || ch == U'-' || ch == U',' || ch == U'.';
}

int SpinEdit::value() const {
    return spinValueFromText(text(), layoutRow().minValue, layoutRow().maxValue);
}

} // namespace ui
