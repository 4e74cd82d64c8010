/*
 * Reduces a Qt key event to the few keys the presenting rule tells apart, and answers separately
 * whether a key is a mere modifier; both read the event alone and keep no state.
 */
#include "ui/qt/presenter_keys.h"

#include <QKeyEvent>

namespace ui::qt {

PresenterKey presenterKeyOf(const QKeyEvent& key) {
    // Shift and the keypad flag are not in this mask, so Shift+F5 still gives F5, while Ctrl+B
    // gives Other.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return PresenterKey::Other;
    switch (key.key()) {
    case Qt::Key_F5:
        return PresenterKey::F5;
    case Qt::Key_F11:
        return PresenterKey::F11;
    case Qt::Key_Escape:
        return PresenterKey::Escape;
    case Qt::Key_PageDown:
        return PresenterKey::PageDown;
    case Qt::Key_PageUp:
        return PresenterKey::PageUp;
    case Qt::Key_Right:
        return PresenterKey::Right;
    case Qt::Key_Left:
        return PresenterKey::Left;
    case Qt::Key_Up:
        return PresenterKey::Up;
    case Qt::Key_Down:
        return PresenterKey::Down;
    case Qt::Key_B:
    case Qt::Key_Period:
        return PresenterKey::Black;
    default:
        return PresenterKey::Other;
    }
}

// Tests the key itself, not the modifiers held: Ctrl going down gives true, B with Ctrl held gives
// false.
bool isModifierKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace ui::qt
