#include "ui/qt/fonts.h"

#include "ui/font_substitutes.h"
#include "ui/qt/qt_text.h"

#include <QFont>
#include <QFontDatabase>

namespace ui::qt {

QString resolvedFamily(std::string_view face) {
    for (std::string_view candidate : fontCandidates(face)) {
        const QString family = toQString(candidate);
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return toQString(face);
}

QFont resolvedFont(const FontSpec& font) {
    QFont result(resolvedFamily(font.face));
    result.setPixelSize(font.height);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace ui::qt
