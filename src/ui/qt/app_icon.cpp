#include "ui/qt/app_icon.h"

#include "ui/qt/icon_pixels.h" // generated from the coin's PNGs

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace ui::qt {

QIcon applicationIcon() {
    // The sizes a title bar, a task bar and a window switcher draw. Menus and launchers take the
    // larger ones from the icon theme; each size here costs the window memory, since every
    // window hands all of them to the window system.
    QIcon icon;
    for (const icon::Picture& picture : icon::pictures) {
        const QImage image(reinterpret_cast<const uchar*>(picture.argb), picture.size, picture.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace ui::qt
