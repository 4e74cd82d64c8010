// Keys held and typed on the X server's keyboard (through xdotool), repeated by the server's own
// auto-repeat, for the Qt program on a real X display. While a hold lasts, the program runs
// its event loop as usual except that the ticker's own timer does not tick: the tests count the
// ticks they give.
#pragma once

#include "behaviour/driver.h"

#include <QObject>

#include <cstddef>
#include <string>
#include <vector>

class QTimer;

namespace behaviour {

class RealKeyboard final : public QObject {
public:
    explicit RealKeyboard(QTimer& ticker);
    ~RealKeyboard() override;

    // Holds the key for about the given number of repeats and returns once all of it reached
    // the program: the press, every repeat and the release.
    void hold(Key key, int repeats);
    void hold(ShowKey key, int repeats);
    // While a hold runs (from inside a box its press opened), waits for the rest of it.
    void finishHold();
    // Returns once keys from outside reach the program's focused window (the message box while
    // one is open) and the window manager has done handing it the focus.
    void waitForTheFocus();
    // Runs an X client (its path, then its arguments) whose last key is F12, and returns once
    // every key it sent reached the program.
    void run(const std::vector<std::string>& command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer& ticker_;
    bool holding_ = false;
    std::size_t holds_ = 0;
};

} // namespace behaviour
