#include "ui/qt/x11_key_repeat.h"

// Qt first: Xlib's headers define macros (None, KeyPress, Bool) that Qt's names would meet.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace ui::qt {

void reportKeyRepeatsAsPresses() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

} // namespace ui::qt
