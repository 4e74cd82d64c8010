/*
 * Resolves a layout colour to a plain QColor, looking system colours up in the caller's palette at
 * each call.
 */
#include "ui/qt/palette_colors.h"

#include <QColor>
#include <QPalette>

namespace ui::qt {

QColor paletteColor(const Color& color, const QPalette& palette) {
    switch (color.system) {
    case Color::System::BtnFace:
        return palette.color(QPalette::Window);
    case Color::System::WindowText:
        return palette.color(QPalette::WindowText);
    case Color::System::DkShadow3D:
        return palette.color(QPalette::Shadow);
    case Color::System::None:
        break;
    }
    // The colour's own red, green and blue count only here; the system colours above ignore them.
    return QColor(color.red, color.green, color.blue);
}

} // namespace ui::qt
