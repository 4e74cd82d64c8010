// A held key is one press (the rule in ui/held_key_rule.h), on the application's key events. On
// X11 the keyboard's repeats come through as presses with no release between (XKB's detectable
// auto-repeat), so that a repeat is known for one: Qt alone reports them as releases and presses
// and tells them apart by timing.
#pragma once

#include "ui/held_key_rule.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

class QKeyEvent;

namespace ui::qt {

class HeldKeys final : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches every window of the application while the owner lives.
    explicit HeldKeys(QObject& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Each focus-in that the X server sends a window of the program, as it comes: the keyboard may
    // be back from another program, which got the releases of the keys let go of meanwhile. The
    // server's own keyboard then tells which keys are still down.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HeldKeyRule rule_;
};

} // namespace ui::qt
