/*
 * Splits the spare space in half: 200 in 500 starts 150 in.
 */
#include "ui/centring.h"

namespace ui {

Rect centredOn(const Rect& area, int width, int height) {
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
            height};
}

} // namespace ui
