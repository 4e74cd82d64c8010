// The layout scale rule: the layout is stored at 96 dpi with a form font whose "0" is 13 pixels
// high. On another screen the form font is scaled by dpi/96 first; if "0" then measures another
// height, every position, size and font height inside the window is scaled by that height / 13.
#pragma once

#include "ui/layout_row.h"

#include <optional>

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

// A factor kept as a fraction, so that lengths are rounded once, from the stored value.
struct Ratio {
    int numerator = 1;
    int denominator = 1;
    friend constexpr bool operator==(const Ratio&, const Ratio&) = default;
};

// The rule applied to one screen: its dpi and the height of "0" in the form font as measured
// there. Each front end measures that height with its own text engine; the arithmetic is this.
// While presenting (see ui/presenting.h) one zoom replaces both: every length and every font,
// the form's too, grows by the same factor.
struct LayoutScale {
    constexpr LayoutScale() = default;
    constexpr LayoutScale(int screenDpi, int measuredTextHeight,
                          std::optional<Ratio> presentingZoom = std::nullopt)
        : dpi(screenDpi), textHeight(measuredTextHeight), zoom(presentingZoom) {}

    int dpi = designDpi;
    int textHeight = designTextHeight;
    std::optional<Ratio> zoom;

    constexpr bool presenting() const { return zoom.has_value(); }
    // The form font's pixel height: it follows the dpi alone, or the zoom while presenting.
    constexpr int formFontPixels(int designHeight) const {
        return zoom ? length(designHeight) : scaledFontHeight(designHeight, dpi);
    }
    // A position or size: it follows the measured "0", or the zoom while presenting.
    constexpr int length(int designValue) const {
        return zoom ? mulDiv(designValue, zoom->numerator, zoom->denominator)
                    : scaledLayoutValue(designValue, textHeight);
    }
    // A font of a control's own grows with the places around it, so its text keeps its room.
    constexpr int fontPixels(int designHeight) const { return length(designHeight); }
    constexpr Rect rect(const Rect& design) const {
        return {length(design.left), length(design.top), length(design.width),
                length(design.height)};
    }
};

} // namespace ui
