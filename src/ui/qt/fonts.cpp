#include "ui/qt/fonts.h"

#include "ui/font_substitutes.h"
#include "ui/qt/qt_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include <map>
#include <string>
#include <string_view>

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

const QSet<QString>& installed() {
    static const QSet<QString> names = installedFamilies();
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
    QString family = toQString(face);
    for (std::string_view candidate : fontCandidates(face)) {
        const QString name = toQString(candidate);
        if (installed().contains(name.toCaseFolded())) {
            family = name;
            break;
        }
    }
    resolved.emplace(face, family);
    return family;
}

QFont resolvedFont(const LayoutFont& font) {
    QFont result(resolvedFamily(font.face));
    result.setPixelSize(font.height);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

std::string fallbackFacesWarning() {
    std::string warning;
    for (const FontSubstitutes& entry : substitutedFaces()) {
        if (installed().contains(resolvedFamily(entry.face).toCaseFolded()))
            continue;
        warning.append("kalmiseno: the face \"")
            .append(entry.face)
            .append("\" and its stand-ins are not installed; a fallback face is drawn instead. "
                    "The Debian package ")
            .append(entry.debianPackage)
            .append(" provides a stand-in.\n");
    }
    return warning;
}

} // namespace ui::qt
