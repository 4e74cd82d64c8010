// Keys held on the X server's keyboard (xdotool, started through Wine, which runs Unix
// programs too), repeated by the server's own auto-repeat, for the Windows program under Wine.
// While a hold lasts the driver delivers every message but the ticker's, as it always does.
#pragma once

#include <windows.h>

#include "behaviour/driver.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace behaviour {

class RealKeyboard {
public:
    // pump delivers the queued messages through the program's loop.
    explicit RealKeyboard(std::function<void()> pump);
    ~RealKeyboard();
    RealKeyboard(const RealKeyboard&) = delete;
    RealKeyboard& operator=(const RealKeyboard&) = delete;

    // Holds the key for about the given number of repeats and returns once all of it reached
    // the program: the press, every repeat and the release.
    void hold(Key key, int repeats);
    void hold(ShowKey key, int repeats);
    // While a hold runs (from inside a box its press opened), waits for the rest of it.
    void finishHold();

private:
    // Runs xdotool with these arguments and waits for the hold's last key.
    void run(const std::vector<std::string>& arguments);
    static LRESULT CALLBACK noticeLastKey(int code, WPARAM wParam, LPARAM lParam);

    std::function<void()> pump_;
    HHOOK hook_ = nullptr;
    std::size_t holds_ = 0;
    static inline bool holding = false;
};

} // namespace behaviour
