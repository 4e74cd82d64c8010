// The pointer hidden while it rests: after a time without moving it disappears from the
// program's windows, and the first movement brings it back.
#pragma once

#include "ui/input_policy.h"

#include <QObject>
#include <QTimer>

namespace ui::qt {

class IdlePointer final : public QObject {
public:
    explicit IdlePointer(int idleMilliseconds);
    ~IdlePointer() override;

    // Starts watching: the pointer hides once it has rested for the idle time.
    void start();
    // Shows the pointer and stops watching.
    void stop();
    // A pointer event at this place on the screen: if the pointer moved, it shows and the idle
    // time starts again.
    void pointerAt(PointerAt at);

private:
    void hide();
    void show();

    QTimer idle_;
    bool watching_ = false;
    bool hidden_ = false;
    PointerAt last_;
};

} // namespace ui::qt
