#include "ui/qt/x11_request_log.h"

// Qt first: Xlib's headers define macros (None, KeyPress, Bool) that Qt's names would meet.
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace ui::qt {

void forgetSettledX11Requests() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    // Events stay where they are: with Qt owning the queue, Xlib reads none of them here.
    XSync(x11->display(), False);
}

} // namespace ui::qt
