#include "ui/qt/control_setup.h"

#include "ui/qt/fonts.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/palette_colors.h"
#include "ui/qt/qt_text.h"

#include <QWidget>

namespace ui::qt {

void applyLayoutRow(QWidget& widget, const ControlSpec& spec, const LayoutScale& scale) {
    widget.setObjectName(toQString(spec.name));
    widget.setGeometry(scale.rect(spec.rect));
    if (spec.font)
        applyFont(widget, *spec.font, scale);
    if (!spec.visible)
        widget.hide();
    widget.setEnabled(spec.enabled);
}

void applyFont(QWidget& widget, const FontSpec& font, const LayoutScale& scale) {
    FontSpec scaled = font;
    scaled.height = scale.fontPixels(font.height);
    widget.setFont(resolvedFont(scaled));
}

void applyLabelColors(QWidget& widget, const ControlSpec& spec) {
    QPalette palette = widget.palette();
    if (spec.font)
        palette.setColor(QPalette::WindowText, paletteColor(spec.font->color, palette));
    if (spec.color)
        palette.setColor(QPalette::Window, paletteColor(*spec.color, palette));
    widget.setPalette(palette);
    // Labels are opaque: each fills its box with its own colour, or its parent's.
    widget.setAutoFillBackground(true);
}

} // namespace ui::qt
