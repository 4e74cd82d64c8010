#include "ui/qt/app_icon.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <array>

namespace ui::qt {

QIcon applicationIcon() {
    // The sizes a title bar, a task bar and a window switcher draw. Menus and launchers take the
    // larger ones from the icon theme; each size here costs the window memory, since every
    // window hands all of them to the window system.
    constexpr std::array sizes{16, 24, 32, 48};
    QIcon icon;
    for (int size : sizes) {
        // Read as the PNG they are: a file handed to the icon by name has its format guessed,
        // and guessing loads every image plugin (and libjpeg) to ask each whether it reads it.
        QImageReader reader(QStringLiteral(":/icon/hicolor/%1x%1/apps/kalmiseno.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace ui::qt
