#include "ui/qt/pasted_text.h"

#include <QString>

namespace ui::qt {

QString firstLineOf(const QString& pasted) {
    QString line;
    line.reserve(pasted.size());
    for (const QChar ch : pasted) {
        if (ch == u'\r' || ch == u'\n' || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator)
            break;
        if (ch.category() != QChar::Other_Control)
            line.append(ch);
    }
    return line;
}

} // namespace ui::qt
