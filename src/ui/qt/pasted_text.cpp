/*
 * Passes the text through UTF-32, so that pastedLine works on whole code points, not surrogate
 * pairs.
 */
#include "ui/qt/pasted_text.h"

#include "ui/pasted_line.h"

#include <QString>

namespace ui::qt {

QString firstLineOf(const QString& pasted) {
    return QString::fromStdU32String(pastedLine(pasted.toStdU32String()));
}

} // namespace ui::qt
