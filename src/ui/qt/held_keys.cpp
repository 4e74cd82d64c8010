#include "ui/qt/held_keys.h"

#include "ui/qt/x11_key_repeat.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui::qt {

namespace {
std::uint32_t keyOf(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? key.nativeScanCode()
                                     : 0x8000'0000U | static_cast<std::uint32_t>(key.key());
}

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

bool movesInText(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool takesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           (widget->parentWidget() != nullptr &&
            qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) != nullptr);
}

// A key that types or edits in the field that has the focus: Alt, Ctrl or Meta with a key is a
// shortcut; Enter, Esc and Tab act on the form or the box, not on the text; and a key that
// neither types nor moves in the text (F5, F11) acts on the window.
bool typing(const QKeyEvent& key) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !takesText(focus))
        return false;
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return !key.text().isEmpty() || movesInText(key.key());
    }
}
} // namespace

HeldKeys::HeldKeys(QObject& owner) : QObject(&owner) {
    reportKeyRepeatsAsPresses();
    qApp->installEventFilter(this);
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
    if (isModifier(key.key()))
        return false;
    if (type == QEvent::KeyRelease) {
        // Qt's own release between two repeats, which it tells by timing: the key is still down.
        if (!key.isAutoRepeat())
            rule_.released(keyOf(key));
        return false;
    }
    if (rule_.acts({keyOf(key), static_cast<std::uint32_t>(key.timestamp()), typing(key),
                    key.isAutoRepeat()}))
        return false;
    // Overridden, the key is no shortcut; it then comes as a press, which is dropped too.
    event->accept();
    return true;
}

} // namespace ui::qt
