// A key event in the words of the presenting rule (ui/presenting.h).
#pragma once

#include "ui/presenting.h"

class QKeyEvent;

namespace ui::qt {

// F5 with or without Shift, F11, Esc, the arrows and pages, B or "." (typed with or without
// Shift, on the main keys or the keypad); with Ctrl, Alt or Meta held, any key is Other.
PresenterKey presenterKeyOf(const QKeyEvent& key);

// Shift, Ctrl, Alt and their kind go down before a key and are no key of their own.
bool isModifierKey(const QKeyEvent& key);

} // namespace ui::qt
