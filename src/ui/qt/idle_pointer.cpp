#include "ui/qt/idle_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui::qt {

IdlePointer::IdlePointer(int idleMilliseconds) {
    idle_.setSingleShot(true);
    // Two seconds are two seconds: a coarse timer may end 5 % early.
    idle_.setTimerType(Qt::PreciseTimer);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, &IdlePointer::hide);
}

IdlePointer::~IdlePointer() {
    show();
}

void IdlePointer::start() {
    watching_ = true;
    const QPoint at = QCursor::pos();
    last_ = {at.x(), at.y()};
    idle_.start();
}

void IdlePointer::stop() {
    watching_ = false;
    idle_.stop();
    show();
}

void IdlePointer::pointerAt(PointerAt at) {
    if (!watching_ || !pointerMoved(last_, at))
        return;
    last_ = at;
    show();
    idle_.start();
}

// An override cursor: it stands over every widget of the program, whatever cursor a widget
// asks for itself (an edit's I-beam), until it is taken back.
void IdlePointer::hide() {
    if (hidden_ || !watching_)
        return;
    hidden_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void IdlePointer::show() {
    if (!hidden_)
        return;
    hidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui::qt
