// The one place where layout numbers, stored at 96 dpi, become the screen's pixels.
#pragma once

#include "ui/layout_row.h"

class QRect;

namespace ui::qt {

class LayoutScale {
public:
    // The scale for a screen of the given dpi, measured with the window font the layout names.
    static LayoutScale forScreen(const LayoutFont& formFont, int logicalDpi);
    // The text height of the window font measured on the screen: 13 keeps the layout as stored.
    explicit LayoutScale(int formFontPixels = 11, int textHeight = 13)
        : formFontPixels_(formFontPixels), textHeight_(textHeight) {}

    int formFontPixels() const { return formFontPixels_; }
    int textHeight() const { return textHeight_; }
    int length(int designValue) const;
    QRect rect(const Rect& design) const;
    int fontPixels(int designHeight) const { return length(designHeight); }

private:
    int formFontPixels_;
    int textHeight_;
};

} // namespace ui::qt
