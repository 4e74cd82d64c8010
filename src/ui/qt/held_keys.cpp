#include "ui/qt/held_keys.h"

#include "ui/qt/key_press.h"
#include "ui/qt/x11_key_repeat.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui::qt {

namespace {
std::uint32_t keyOf(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? key.nativeScanCode()
                                     : 0x8000'0000U | static_cast<std::uint32_t>(key.key());
}
} // namespace

HeldKeys::HeldKeys(QObject& owner) : QObject(&owner) {
    reportKeyRepeatsAsPresses();
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this); // removed by its own destructor
}

bool HeldKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (isX11FocusIn(eventType, message))
        rule_.keyboardReturned(keysHeldDownOnX11());
    return false;
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // A key event reaches the window first, then its focus widget and that widget's parents;
    // the window's delivery is the one to judge. A shortcut is tried before any of them, with a
    // shortcut override sent to the focus widget: a repeat must not fire an accelerator either.
    if (type != QEvent::ShortcutOverride && !watched->isWindowType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const KeyPress press = keyPressOf(key);
    if (press.key == Key::Modifier)
        return false;
    if (type == QEvent::KeyRelease) {
        // Qt's own release between two repeats, which it tells by timing: the key is still down.
        if (!key.isAutoRepeat())
            rule_.released(keyOf(key));
        return false;
    }
    if (rule_.acts({keyOf(key), static_cast<std::uint32_t>(key.timestamp()),
                    typesInField(press, placeOf(QApplication::focusWidget())), key.isAutoRepeat()}))
        return false;
    // Overridden, the key is no shortcut; it then comes as a press, which is dropped too.
    event->accept();
    return true;
}

} // namespace ui::qt
