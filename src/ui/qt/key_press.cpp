#include "ui/qt/key_press.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui::qt {

namespace {
// Every key the policy tells apart, by Qt's name for it; "." on the main keys and the keypad.
constexpr struct {
    int qtKey;
    Key key;
} namedKeys[] = {
    {Qt::Key_Shift, Key::Modifier},     {Qt::Key_Control, Key::Modifier},
    {Qt::Key_Alt, Key::Modifier},       {Qt::Key_AltGr, Key::Modifier},
    {Qt::Key_Meta, Key::Modifier},      {Qt::Key_Super_L, Key::Modifier},
    {Qt::Key_Super_R, Key::Modifier},   {Qt::Key_Hyper_L, Key::Modifier},
    {Qt::Key_Hyper_R, Key::Modifier},   {Qt::Key_F5, Key::F5},
    {Qt::Key_F11, Key::F11},            {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Return, Key::Enter},       {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Tab, Key::Tab},            {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Space, Key::Space},        {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},  {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},        {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},          {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},            {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Delete, Key::Delete},      {Qt::Key_B, Key::B},
    {Qt::Key_Period, Key::Period},
};

Key keyOf(const QKeyEvent& event) {
    for (const auto& named : namedKeys) {
        if (named.qtKey == event.key())
            return named.key;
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
