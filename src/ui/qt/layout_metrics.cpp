#include "ui/qt/layout_metrics.h"

#include "ui/qt/fonts.h"

#include <QFontMetrics>
#include <QRect>

namespace ui::qt {

namespace {
int lineHeight(const LayoutFont& font, int pixels) {
    LayoutFont sized = font;
    sized.height = pixels;
    return QFontMetrics(resolvedFont(sized)).height();
}
} // namespace

LayoutScale measuredLayoutScale(const LayoutFont& formFont, int logicalDpi) {
    const int pixels = scaledFontHeight(formFont.height, logicalDpi);
    if (pixels == formFont.height)
        return {logicalDpi, designTextHeight}; // the layout's own screen: nothing to measure
    // The layout was made with a window font whose "0" stands 13 pixels high. A substitute face
    // measures a little differently at the same size, which must not rescale the layout at
    // 96 dpi, so only the change of its own measure from 96 dpi to this screen counts.
    const int atDesign = lineHeight(formFont, formFont.height);
    const int onScreen = lineHeight(formFont, pixels);
    const int textHeight = atDesign == onScreen || atDesign <= 0
                               ? designTextHeight
                               : mulDiv(designTextHeight, onScreen, atDesign);
    return {logicalDpi, textHeight};
}

QRect toQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace ui::qt
