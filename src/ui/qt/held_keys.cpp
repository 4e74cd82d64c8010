#include "ui/qt/held_keys.h"

#include "ui/qt/x11_key_repeat.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ui::qt {

namespace {
// A key whose release went to another program stays down here; its next press, long after the
// keyboard would have repeated it (no keyboard waits this long before its first repeat), is a
// new press.
constexpr ulong longestRepeatGapMs = 2000;

quint32 keyIdentity(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? key.nativeScanCode()
                                     : 0x8000'0000U | static_cast<quint32>(key.key());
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
        released(key);
        return false;
    }
    if (passes(key))
        return false;
    // Overridden, the key is no shortcut; it then comes as a press, which is dropped too.
    event->accept();
    return true;
}

bool HeldKeys::passes(const QKeyEvent& key) {
    const quint32 identity = keyIdentity(key);
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [identity](const Held& h) { return h.key == identity; });
    if (held != held_.end() && held->lastSeen == key.timestamp() && !key.isAutoRepeat())
        return held->passes; // the same press, seen again as a shortcut override and a press
    const bool repeat =
        key.isAutoRepeat() ||
        (held != held_.end() && key.timestamp() - held->lastSeen <= longestRepeatGapMs);
    if (!repeat) {
        if (held != held_.end())
            held_.erase(held);
        held_.push_back({identity, QApplication::focusWidget(), key.timestamp(), true});
        return true;
    }
    if (held == held_.end()) // a repeat of a key that went down before the program had it
        return false;
    held->lastSeen = key.timestamp();
    held->passes = keepsRepeat(key, held->focus);
    return held->passes;
}

void HeldKeys::released(const QKeyEvent& key) {
    if (key.isAutoRepeat())
        return; // the release Qt reports between two repeats: the key is still down
    const quint32 identity = keyIdentity(key);
    std::erase_if(held_, [identity](const Held& h) { return h.key == identity; });
}

bool HeldKeys::keepsRepeat(const QKeyEvent& key, const QWidget* focusAtPress) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus != focusAtPress || !takesText(focus))
        return false;
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // Enter and Esc would act on the form or the box, not on the text.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape)
        return false;
    // A key that neither types nor moves in the text (F5, F11) acts on the window: once.
    return !key.text().isEmpty() || movesInText(key.key());
}

} // namespace ui::qt
