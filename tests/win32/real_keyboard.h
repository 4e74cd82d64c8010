// Keys held and typed on the X server's keyboard (xdotool, started through Wine, which runs Unix
// programs too), repeated by the server's own auto-repeat, for the Windows program under Wine; and
// characters sent as Windows' on-screen keyboards send them. While keys go in, the driver delivers
// every message but the ticker's, as it always does.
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
    // A key of a slide show or a remote, whose virtual key is given: its hold ends with its own
    // release. The key other holds tap after the release would be one more key to the show,
    // and the next key brings a black screen back.
    void hold(ShowKey key, UINT virtualKey, int repeats);
    // While a hold runs (from inside a box its press opened), waits for the rest of it.
    void finishHold();
    // Runs an X client (its path, then its arguments) whose last key is F12, and returns once
    // every key it sent reached the program.
    void run(const std::vector<std::string>& command);
    // Sends each token as SendInput's KEYEVENTF_UNICODE sends characters (VK_PACKET, no key of
    // the keyboard), or "+Tab" as the Tab key, then F12, and returns once all reached the program.
    void sendCharacters(const std::vector<std::string>& tokens);

private:
    // Runs the X client and waits for the release of its last key.
    void run(const std::vector<std::string>& command, UINT lastKey);
    static LRESULT CALLBACK noticeLastKey(int code, WPARAM wParam, LPARAM lParam);

    std::function<void()> pump_;
    HHOOK hook_ = nullptr;
    std::size_t holds_ = 0;
    static inline bool holding = false;
    static inline UINT lastKeyOfTheHold = VK_F12;
};

} // namespace behaviour
