/*
 * Turns a layout row into calls on a widget; place and font have their own step, so a change of
 * scale can repeat them without touching name, visibility or colours.
 */
#include "ui/qt/control_setup.h"

#include "ui/qt/fonts.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/palette_colors.h"
#include "ui/qt/qt_text.h"

#include <QWidget>

namespace ui::qt {

void applyLayoutRow(QWidget& widget, const LayoutRow& row, const LayoutScale& scale) {
    widget.setObjectName(toQString(row.name));
    if (!row.accessibleName.empty())
        widget.setAccessibleName(toQString(row.accessibleName));
    applyPlaceAndFont(widget, row, scale);
    // Nothing here calls show(), so applying a visible row does not bring back a widget hidden
    // earlier.
    if (!row.visible)
        widget.hide();
    widget.setEnabled(row.enabled);
}

void applyPlaceAndFont(QWidget& widget, const LayoutRow& row, const LayoutScale& scale) {
    widget.setGeometry(toQRect(scale.rect(row.rect)));
    if (row.font)
        applyFont(widget, *row.font, scale);
}

void applyFont(QWidget& widget, const LayoutFont& font, const LayoutScale& scale) {
    // Scaling works on a copy: the row keeps its design height, and a later call at another scale
    // does not compound.
    LayoutFont scaled = font;
    scaled.height = scale.fontPixels(font.height);
    widget.setFont(resolvedFont(scaled));
}

void applyLabelColors(QWidget& widget, const LayoutRow& row) {
    // Starting from the current palette keeps every role the row gives no colour for.
    QPalette palette = widget.palette();
    if (row.font)
        palette.setColor(QPalette::WindowText, paletteColor(row.font->color, palette));
    if (row.color)
        palette.setColor(QPalette::Window, paletteColor(*row.color, palette));
    widget.setPalette(palette);
    // Labels are opaque: each fills its box with its own colour, or its parent's.
    widget.setAutoFillBackground(true);
}

} // namespace ui::qt
