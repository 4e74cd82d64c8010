// The wheel over the window's contents, decided by the shared wheel rule: the amount box under
// the pointer steps when it has the keyboard focus; anywhere else the scroll area scrolls by the
// system's lines a notch, with its scroll bars' own steps. It watches the scroll area's viewport,
// which a wheel event reaches once the widgets under the pointer have left it (an amount box
// always does).
#pragma once

#include "ui/wheel_rule.h"

#include <QObject>

class QScrollArea;

namespace ui::qt {

class WheelScrolling final : public QObject {
public:
    explicit WheelScrolling(QScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea& area_;
    WheelRule rule_;
};

} // namespace ui::qt
