// The pointer over a presenting window: it hides once it has rested for a while and shows again
// on its first movement, as slide shows do, so that no arrow stands over the show.
#pragma once

#include <windows.h>

namespace ui::win32 {

class IdlePointer {
public:
    // The window timer that measures the rest, on the watched window. The controls' timers have
    // ids from 100 up.
    static constexpr UINT_PTR timerId = 1;

    // Watches the pointer over the window (a top-level window and its children) from now on.
    void start(HWND window);
    // Shows the pointer and watches no more.
    void stop();
    // A mouse move over the window or one of its children, at a point of the screen: a real
    // movement shows the pointer and starts the rest anew. The system also sends moves of its
    // own when windows change under a pointer that stays, and those are no movement.
    void onMouseMove(POINT screen);
    // The rest is over: the pointer hides.
    void onTimer();
    // For WM_SETCURSOR: true when the pointer is hidden, and then the cursor is set to none.
    bool keepHidden() const;

private:
    bool overWindow(POINT screen) const;
    // Sets the cursor that the window under the pointer asks for, as a movement would.
    void showAt(POINT screen) const;

    HWND window_ = nullptr;
    POINT last_{};
    bool hidden_ = false;
};

} // namespace ui::win32
