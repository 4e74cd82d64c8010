/*
 * Asks the X server about the keyboard over the connection that Qt already holds. The functions
 * that need the display get it from the running QGuiApplication, which must exist first, and fall
 * back quietly where the platform is not X11. The focus check needs only the event itself.
 */
#include "ui/qt/x11_key_repeat.h"

// Qt first: Xlib's headers define macros (None, KeyPress, Bool) that Qt's names would meet.
#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <xcb/xcb.h>

#include <array>

namespace ui::qt {

void reportKeyRepeatsAsPresses() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

bool isX11FocusIn(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that a client sent with SendEvent; without the mask such an event
    // would not match.
    return (event->response_type & ~0x80) == XCB_FOCUS_IN;
}

std::function<bool(std::uint32_t keyCode)> keysHeldDownOnX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return [](std::uint32_t) { return true; };
    std::array<char, 32> keys{};
    XQueryKeymap(x11->display(), keys.data());
    // The lambda carries its own copy of the snapshot, so it outlives this call but does not see
    // later key changes.
    return [keys](std::uint32_t keyCode) {
        // The map has one bit for each of 256 key codes: code 38 is bit 6 of byte 4. A larger code
        // would read past the array, so it counts as held.
        return keyCode > 255 ||
               (static_cast<unsigned char>(keys[keyCode / 8]) & (1U << (keyCode % 8))) != 0;
    };
}

} // namespace ui::qt
