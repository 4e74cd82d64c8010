#include "ui/qt/app_icon.h"

#include <QIcon>

#include <array>

namespace ui::qt {

QIcon applicationIcon() {
    // The sizes a title bar, a task bar and a window switcher draw. Menus and launchers take the
    // larger ones from the icon theme; each size here costs the window memory, since every
    // window hands all of them to the window system.
    constexpr std::array sizes{16, 24, 32, 48};
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icon/hicolor/%1x%1/apps/kalmiseno.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace ui::qt
