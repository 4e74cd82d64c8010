#include "ui/qt/key_press.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui::qt {

namespace {
Key keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return Key::Modifier;
    case Qt::Key_F5:
        return Key::F5;
    case Qt::Key_F11:
        return Key::F11;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_B:
        return Key::B;
    case Qt::Key_Period: // on the main keys and the keypad alike
        return Key::Period;
    default:
        break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35)
        return Key::OtherFunctionKey;
    // A key that types carries its text, a dead key's letter or an input method's among them.
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() ? Key::Character : Key::Other;
}
} // namespace

KeyPress keyPressOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Qt names AltGr apart (GroupSwitch), so Ctrl and Alt here are the keys themselves.
    return {keyOf(key),
            {(held & Qt::ShiftModifier) != 0, (held & Qt::ControlModifier) != 0,
             (held & Qt::AltModifier) != 0, (held & Qt::MetaModifier) != 0}};
}

Place placeOf(const QWidget* focus) {
    if (focus == nullptr)
        return Place::Window;
    if (qobject_cast<const QAbstractSpinBox*>(focus) != nullptr ||
        (focus->parentWidget() != nullptr &&
         qobject_cast<const QAbstractSpinBox*>(focus->parentWidget()) != nullptr))
        return Place::AmountBox;
    if (qobject_cast<const QLineEdit*>(focus) != nullptr)
        return Place::TextField;
    if (qobject_cast<const QAbstractButton*>(focus) != nullptr)
        return Place::Button;
    return Place::Window;
}

} // namespace ui::qt
