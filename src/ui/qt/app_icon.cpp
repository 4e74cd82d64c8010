#include "ui/qt/app_icon.h"

#include <QIcon>

#include <array>

namespace ui::qt {

QIcon applicationIcon() {
    constexpr std::array sizes{16, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icon/hicolor/%1x%1/apps/kalmiseno.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace ui::qt
