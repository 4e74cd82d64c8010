// Qt's key events and focus in the words of the input policy (ui/input_policy.h): the one place
// where the Qt program names its keys and its modifiers.
#pragma once

#include "ui/input_policy.h"

class QKeyEvent;
class QWidget;

namespace ui::qt {

KeyPress keyPressOf(const QKeyEvent& key);

// What kind of control the widget that has the focus is (a line edit inside a spin box is the
// amount box); nullptr, or anything else, is the window.
Place placeOf(const QWidget* focus);

} // namespace ui::qt
