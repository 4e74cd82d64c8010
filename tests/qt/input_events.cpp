#include "input_events.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestspontaneevent.h>

namespace qtinput {

namespace {
// Far apart, so that two clicks in a row are never a double click.
int nextTimestamp() {
    static int timestamp = 0;
    timestamp += 10'000;
    return timestamp;
}
} // namespace

void click(QWindow& window, const QPoint& position, Qt::MouseButton button) {
    const QPointF local(position);
    const QPointF global = window.mapToGlobal(local);
    const int time = nextTimestamp();
    qt_handleMouseEvent(&window, local, global, button, button, QEvent::MouseButtonPress,
                        Qt::NoModifier, time);
    qt_handleMouseEvent(&window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                        Qt::NoModifier, time + 1);
}

void wheel(QWindow& window, const QPoint& position, int delta) {
    const QPointF local(position);
    QWheelEvent event(local, window.mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked as coming from the window system, as QTest marks its own events: only such a wheel
    // event goes on to the parents of a widget that ignores it. sendEvent() would unmark it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);
}

void key(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    qt_handleKeyEvent(&window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, key, modifiers, text);
}

void hold(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
          int repeats) {
    qt_handleKeyEvent(&window, QEvent::KeyPress, key, modifiers, text);
    for (int i = 0; i < repeats; ++i)
        qt_handleKeyEvent(&window, QEvent::KeyPress, key, modifiers, text, true);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace qtinput
