// Fonts as the layout names them, resolved to faces this system has.
#pragma once

#include "ui/layout_row.h"

#include <string>
#include <string_view>

class QFont;
class QString;

namespace ui::qt {

// The first candidate face for the named one that the font database knows. Fontconfig alone would
// hand DejaVu Sans to every face the layout names, so the choice is made here.
QString resolvedFamily(std::string_view face);

// The font at the given pixel height (already scaled), bold and italic as asked.
QFont resolvedFont(const LayoutFont& font);

// One line for each face the layout names that no installed font serves, naming the package that
// provides one; empty when every face resolves. Without it a system that lacks the fonts would
// silently show the audience DejaVu Sans everywhere.
std::string fallbackFacesWarning();

} // namespace ui::qt
