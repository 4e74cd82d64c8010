// The settings every widget takes from its layout row: name, place, font, colours, state.
#pragma once

#include "ui/layout_row.h"
#include "ui/layout_scale.h"

class QWidget;

namespace ui::qt {

// Name (and the name a screen reader reads, where the row gives one), place and size, own font,
// Visible and Enabled.
void applyLayoutRow(QWidget& widget, const LayoutRow& row, const LayoutScale& scale);

// The row's place, size and own font at the given scale, and nothing else: what changes when the
// window starts or stops presenting.
void applyPlaceAndFont(QWidget& widget, const LayoutRow& row, const LayoutScale& scale);

// The row's font, its height scaled, in a face this system has.
void applyFont(QWidget& widget, const LayoutFont& font, const LayoutScale& scale);

// A label's text colour (its font's) and its own background colour, when the row gives them.
void applyLabelColors(QWidget& widget, const LayoutRow& row);

} // namespace ui::qt
