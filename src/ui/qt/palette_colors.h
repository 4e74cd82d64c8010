// Layout colours as the palette has them: the system colours map to its roles.
#pragma once

#include "ui/layout_row.h"

class QColor;
class QPalette;

namespace ui::qt {

QColor paletteColor(const Color& color, const QPalette& palette);

} // namespace ui::qt
