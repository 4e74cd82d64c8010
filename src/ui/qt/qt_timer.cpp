#include "ui/qt/qt_timer.h"

#include "ui/messages.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_text.h"

#include <QWidget>

namespace ui::qt {

QtTimer::QtTimer(const LayoutRow& row, QWidget& window)
    : Timer(row), timer_(new QTimer(&window)), window_(window) {
    timer_->setObjectName(toQString(row.name));
    timer_->setInterval(row.interval);
    // A coarse timer may run late by 5 %, which would show at 10 ms: keep to the interval.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fireTimer(); });
    if (row.enabled)
        timer_->start();
}

QtTimer::~QtTimer() {
    delete timer_.data(); // the form may go before its window does
}

bool QtTimer::enabled() const {
    return timer_ != nullptr && timer_->isActive();
}

bool QtTimer::setEnabled(bool enabled) {
    if (!enabled) {
        timer_->stop();
        return true;
    }
    if (timer_->isActive())
        return true;
    timer_->start();
    // QTimer fails to register with no more than a warning on the console, and then still calls
    // itself active: the timer id that the system gave, none (0), is how a failure shows.
    if (timer_->timerId() <= 0) {
        timer_->stop();
        reportNoTimerLeft();
        return false;
    }
    return true;
}

void QtTimer::reportNoTimerLeft() const {
    showErrorBox(window_, toQString(noTimerLeftMessage));
}

} // namespace ui::qt
