// What a one-line entry takes from a pasted text.
#pragma once

class QString;

namespace ui::qt {

// The shared rule of ui/pasted_line.h on a Qt string: Qt's own line edit would keep a tab, and
// everything after a line break.
QString firstLineOf(const QString& pasted);

} // namespace ui::qt
