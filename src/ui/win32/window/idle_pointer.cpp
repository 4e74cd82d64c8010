/*
 * A window timer and the flag hidden_ together decide when the cursor is gone. Starting and each
 * real movement arm the timer; its firing sets the flag, and keepHidden then blanks the cursor
 * until a movement or stop clears it. A null window_ means nothing is watched, so moves and timer
 * messages are ignored.
 */
#include "ui/win32/window/idle_pointer.h"

#include "ui/input_policy.h"

namespace ui::win32 {

void IdlePointer::start(HWND window) {
    window_ = window;
    hidden_ = false;
    GetCursorPos(&last_);
    SetTimer(window_, timerId, pointerIdleMilliseconds, nullptr);
}

void IdlePointer::stop() {
    if (window_ == nullptr)
        return;
    KillTimer(window_, timerId);
    if (hidden_) {
        // Cleared before showAt, because the WM_SETCURSOR sent there may lead back to keepHidden,
        // which would blank the cursor again.
        hidden_ = false;
        POINT at{};
        GetCursorPos(&at);
        if (overWindow(at))
            showAt(at);
    }
    window_ = nullptr;
}

void IdlePointer::onMouseMove(POINT screen) {
    if (window_ == nullptr || !pointerMoved({last_.x, last_.y}, {screen.x, screen.y}))
        return;
    last_ = screen;
    SetTimer(window_, timerId, pointerIdleMilliseconds, nullptr);
    if (!hidden_)
        return;
    hidden_ = false;
    // The system asked the window for its cursor before it handed out this move, while the
    // pointer was still hidden: ask again.
    showAt(screen);
}

void IdlePointer::onTimer() {
    if (window_ == nullptr)
        return;
    // A window timer repeats until killed, and one firing is enough for each rest.
    KillTimer(window_, timerId);
    hidden_ = true;
    POINT at{};
    GetCursorPos(&at);
    if (overWindow(at))
        SetCursor(nullptr);
}

bool IdlePointer::keepHidden() const {
    if (!hidden_)
        return false;
    SetCursor(nullptr);
    return true;
}

bool IdlePointer::overWindow(POINT screen) const {
    HWND under = WindowFromPoint(screen);
    return under != nullptr && (under == window_ || IsChild(window_, under) != FALSE);
}

void IdlePointer::showAt(POINT screen) const {
    HWND under = WindowFromPoint(screen);
    if (under == nullptr || (under != window_ && IsChild(window_, under) == FALSE))
        return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high
    // word.
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                 MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
}

} // namespace ui::win32
