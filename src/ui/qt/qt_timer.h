// The ticker: a QTimer on the user-interface thread.
#pragma once

#include "ui/controls.h"

#include <QPointer>
#include <QTimer>

class QWidget;

namespace ui::qt {

class QtTimer final : public Timer {
public:
    // Errors are reported in a box over the given window.
    QtTimer(const LayoutRow& row, QWidget& window);
    ~QtTimer() override;

    bool enabled() const override;
    bool setEnabled(bool enabled) override;

private:
    void reportNoTimerLeft() const;

    // Owned by the window, and named as the layout names the timer.
    QPointer<QTimer> timer_;
    QWidget& window_;
};

} // namespace ui::qt
