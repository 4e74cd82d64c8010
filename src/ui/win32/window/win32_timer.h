// The ticker on a window timer of the form (SetTimer): WM_TIMER reaches the form's window
// procedure on the user-interface thread, which hands it on to the timer of that id.
#pragma once

#include "ui/controls.h"

#include <windows.h>

#include <functional>
#include <string_view>

namespace ui::win32 {

// The call that starts a window timer. Tests replace it to act out a system with no timer left.
using StartTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);
void setStartTimerFunction(StartTimerFunction start); // nullptr: the system's SetTimer

class Win32Timer final : public ui::Timer {
public:
    // owner: the window the timer's messages go to; id: the timer's id on it; showError: shows
    // the error when the system has no timer left.
    Win32Timer(const LayoutRow& row, HWND owner, UINT_PTR id,
               std::function<void(std::string_view)> showError);
    ~Win32Timer() override;

    bool enabled() const override { return enabled_; }
    bool setEnabled(bool enabled) override;
    UINT_PTR id() const { return id_; }
    // WM_TIMER with this timer's id; a tick that was queued before a stop is dropped.
    void onTimerMessage() const;

private:
    std::function<void(std::string_view)> showError_;
    HWND owner_; // kept: the timer may outlive the form's own part when the form is destroyed
    UINT_PTR id_;
    bool enabled_ = false;
};

} // namespace ui::win32
