#include "ui/qt/fonts.h"

#include "ui/font_substitutes.h"
#include "ui/qt/qt_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include <map>
#include <string>

namespace ui::qt {

namespace {
// The installed families by name alone: where two foundries ship a face, the database lists it
// as "Z003 [urw]" and "Z003 [UKWN]", and either will do.
QSet<QString> installedFamilies() {
    QSet<QString> names;
    for (const QString& family : QFontDatabase::families()) {
        const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
        names.insert((foundry < 0 ? family : family.left(foundry)).toCaseFolded());
    }
    return names;
}
} // namespace

QString resolvedFamily(std::string_view face) {
    // A handful of faces serve every control: each is resolved once. Membership in the list of
    // installed families is exact and cheap, where asking the database about each candidate
    // would run fontconfig's substitution every time.
    static std::map<std::string, QString, std::less<>> resolved;
    if (const auto known = resolved.find(face); known != resolved.end())
        return known->second;
    static const QSet<QString> installed = installedFamilies();
    QString family = toQString(face);
    for (std::string_view candidate : fontCandidates(face)) {
        const QString name = toQString(candidate);
        if (installed.contains(name.toCaseFolded())) {
            family = name;
            break;
        }
    }
    resolved.emplace(face, family);
    return family;
}

QFont resolvedFont(const FontSpec& font) {
    QFont result(resolvedFamily(font.face));
    result.setPixelSize(font.height);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace ui::qt
