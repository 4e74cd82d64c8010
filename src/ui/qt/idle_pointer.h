// The pointer hidden while it rests: after a time without moving it disappears from the
// program's windows, and the first movement brings it back.
#pragma once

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
    // The pointer moved: it shows, and the idle time starts again.
    void moved();

private:
    void hide();
    void show();

    QTimer idle_;
    bool watching_ = false;
    bool hidden_ = false;
};

} // namespace ui::qt
