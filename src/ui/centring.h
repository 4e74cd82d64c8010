// Centring, the one rule for the window on the desktop and for the contents on a presenting
// monitor.
#pragma once

#include "ui/layout_row.h"

namespace ui {

// The place of something of that size centred on the area (a desktop of all monitors together,
// or one monitor). Larger than the area, it overhangs it by the same on both sides.
Rect centredOn(const Rect& area, int width, int height);

} // namespace ui
