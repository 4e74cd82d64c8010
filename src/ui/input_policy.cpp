/*
 * Turns a key press or a pasted text into an answer that the caller carries out. No function here
 * keeps state, so the answer rests on the arguments alone. Keys pass a shortcut check, then a
 * switch whose default covers keys with no meaning there.
 */
#include "ui/input_policy.h"

#include "ui/pasted_line.h"
#include "ui/spin_value.h"

namespace ui {

bool typesInField(const KeyPress& press, Place focus) {
    // Shift is no shortcut, so Shift+Left in a text field still counts as typing, while Ctrl+Left
    // does not.
    if ((focus != Place::TextField && focus != Place::AmountBox) || press.modifiers.shortcut())
        return false;
    switch (press.key) {
    case Key::Character:
    case Key::B:
    case Key::Period:
    case Key::Space:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
    case Key::Backspace:
    case Key::Delete:
        return true;
    default:
        return false;
    }
}

PresenterKey presenterKeyOf(const KeyPress& press) {
    if (press.modifiers.shortcut())
        return PresenterKey::Other;
    switch (press.key) {
    case Key::F5: // Shift+F5 as well
        return PresenterKey::F5;
    case Key::F11:
        return PresenterKey::F11;
    case Key::Escape:
        return PresenterKey::Escape;
    case Key::PageDown:
        return PresenterKey::PageDown;
    case Key::PageUp:
        return PresenterKey::PageUp;
    case Key::Right:
        return PresenterKey::Right;
    case Key::Left:
        return PresenterKey::Left;
    case Key::Up:
        return PresenterKey::Up;
    case Key::Down:
        return PresenterKey::Down;
    case Key::B:
    case Key::Period:
        return PresenterKey::Black;
    default:
        return PresenterKey::Other;
    }
}

PresenterAction presenterActionOf(const KeyPress& press, const PresenterState& state) {
    // Without this return a lone Shift would become Other below and be judged like an ordinary
    // key.
    if (press.key == Key::Modifier)
        return PresenterAction::PassOn;
    return presenterAction(presenterKeyOf(press), state);
}

// The focus is not checked: Up gives 1 wherever it is, so ask only for a focused amount box.
int amountStepsOf(const KeyPress& press) {
    if (press.modifiers.shortcut())
        return 0;
    switch (press.key) {
    case Key::Up:
        return 1;
    case Key::Down:
        return -1;
    default:
        return 0; // Page Up and Page Down among them
    }
}

std::u32string takenFromPaste(Place field, std::u32string_view text) {
    return pastedLine(text, field == Place::AmountBox ? &spinAcceptsChar : nullptr);
}

} // namespace ui
