// The ticker: a QTimer on the user-interface thread.
#pragma once

#include "ui/controls.h"

#include <memory>

class QTimer;
class QWidget;

namespace ui::qt {

class QtTimer final : public Timer {
public:
    // Errors are reported in a box over the given window.
    QtTimer(const LayoutRow& row, QWidget& window);
    ~QtTimer() override;

    bool enabled() const override;
    bool setEnabled(bool enabled) override;

    QTimer& timer() const { return *timer_; }
    // A test hook: the window system cannot be made to run out of timers on purpose, so this
    // makes every later start fail as it would then.
    void exhaust() { exhausted_ = true; }

private:
    void reportNoTimerLeft() const;

    std::unique_ptr<QTimer> timer_;
    QWidget& window_;
    bool exhausted_ = false;
};

} // namespace ui::qt
