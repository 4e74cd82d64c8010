// The layout scale rule: the layout is stored at 96 dpi with a form font whose "0" is 13 pixels
// high. On another screen the form font is scaled by dpi/96 first; if "0" then measures another
// height, every position, size and font height inside the window is scaled by that height / 13.
#pragma once

namespace ui {

inline constexpr int designDpi = 96;
inline constexpr int designTextHeight = 13;

// a * numerator / denominator rounded half away from zero, as Windows' MulDiv.
constexpr int mulDiv(int a, int numerator, int denominator) {
    const long long product = static_cast<long long>(a) * numerator;
    const long long half = (denominator < 0 ? -denominator : denominator) / 2;
    const long long rounded =
        (product >= 0) == (denominator >= 0) ? product + half : product - half;
    return static_cast<int>(rounded / denominator);
}

// The form font's pixel height on a screen of the given dpi.
constexpr int scaledFontHeight(int designHeight, int dpi) {
    return mulDiv(designHeight, dpi, designDpi);
}

// One layout number after the form font's "0" measured textHeight pixels.
constexpr int scaledLayoutValue(int designValue, int textHeight) {
    return textHeight == designTextHeight ? designValue
                                          : mulDiv(designValue, textHeight, designTextHeight);
}

} // namespace ui
