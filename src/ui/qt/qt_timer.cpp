#include "ui/qt/qt_timer.h"

#include "ui/messages.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_text.h"

#include <QTimer>

namespace ui::qt {

QtTimer::QtTimer(const LayoutRow& row, QWidget& window)
    : Timer(row), timer_(std::make_unique<QTimer>()), window_(window) {
    timer_->setInterval(row.interval);
    // A coarse timer may run late by 5 %, which would show at 10 ms: keep to the interval.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fireTimer(); });
    if (row.enabled)
        timer_->start();
}

QtTimer::~QtTimer() = default;

bool QtTimer::enabled() const {
    return timer_->isActive();
}

bool QtTimer::setEnabled(bool enabled) {
    if (!enabled) {
        timer_->stop();
        return true;
    }
    if (timer_->isActive())
        return true;
    if (!exhausted_)
        timer_->start();
    // QTimer fails to register without a word; isActive() is how a failure shows.
    if (!timer_->isActive()) {
        reportNoTimerLeft();
        return false;
    }
    return true;
}

void QtTimer::reportNoTimerLeft() const {
    showErrorBox(window_, toQString(noTimerLeftMessage));
}

} // namespace ui::qt
