// Input as the window system delivers it: through the entry points QTest itself uses, but
// without the processEvents() that QTest's wrappers add after each event (which would let the
// 10 ms ticker fire at the machine's own pace). A window that a modal box blocks receives
// nothing, and shortcuts go through Qt's shortcut map, which knows the active window.
#pragma once

#include <Qt>

class QPoint;
class QString;
class QWindow;

namespace qtinput {

// A left click (press and release) at a point of the window, never taken for a double click.
void click(QWindow& window, const QPoint& position, Qt::MouseButton button = Qt::LeftButton);

// The wheel turned by delta (120 a notch, positive: away from the user) with the pointer at a
// point of the window, which hands it to the widget under the pointer; a widget that takes no
// wheel passes it on to its parents, as with a real mouse.
void wheel(QWindow& window, const QPoint& position, int delta);

// A key pressed and released on the window, which hands it to its focus widget.
void key(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);

// A key held down: pressed, then repeated by the keyboard, then released.
void hold(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
          int repeats);

} // namespace qtinput
