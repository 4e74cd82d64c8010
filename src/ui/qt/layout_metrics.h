// The layout scale rule on a Qt screen: how the form font's "0" is measured there, and the
// scaled places as Qt's rectangles.
#pragma once

#include "ui/layout_scale.h"

class QRect;

namespace ui::qt {

// The scale for a screen of the given dpi, measured with the window font the layout names.
LayoutScale measuredLayoutScale(const LayoutFont& formFont, int logicalDpi);

QRect toQRect(const Rect& rect);

} // namespace ui::qt
