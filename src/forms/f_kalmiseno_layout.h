// The stored layout of the main form: the single home of every layout number and every text.
#pragma once

#include "ui/layout_row.h"

#include <span>

namespace forms {

// The form's own row first, then every control after its parent.
std::span<const ui::LayoutRow> losujLayout();

} // namespace forms
