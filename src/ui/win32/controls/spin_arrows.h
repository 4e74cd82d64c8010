// The up and down arrows beside a spin box's edit, drawn and worked as the classic up-down
// control's: a press on an arrow puts the keyboard focus in the edit and steps the amount once,
// and again and again while the button is held.
#pragma once

#include "ui/win32/window/own_class_window.h"

#include <windows.h>

#include <functional>

namespace ui::win32 {

class SpinArrows final : public OwnClassWindow {
public:
    // step: called with true for the up arrow, false for the down arrow.
    SpinArrows(HWND parent, HWND edit, const RECT& place, DWORD style,
               std::function<void(bool up)> step);

    HWND hwnd() const { return window_; }
    // The timer that repeats a held press (WM_TIMER with this id on the arrows' window).
    static constexpr UINT_PTR repeatTimer = 1;

private:
    enum class Held { None, Up, Down };

    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    void press(bool up);
    void release();

    HWND window_ = nullptr;
    HWND edit_;
    std::function<void(bool up)> step_;
    Held held_ = Held::None;
};

} // namespace ui::win32
