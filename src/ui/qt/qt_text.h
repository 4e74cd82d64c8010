// Text stays UTF-8 in the core; it becomes a QString only at the widget's own calls.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui::qt {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace ui::qt
