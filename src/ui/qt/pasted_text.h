// What a one-line entry takes from a pasted text.
#pragma once

class QString;

namespace ui::qt {

// The text up to its first line break, without the control characters (tabs and the like) that
// no key types into a one-line entry. Qt's own line edit would keep both.
QString firstLineOf(const QString& pasted);

} // namespace ui::qt
