// The ticker on a window timer of the form (SetTimer): WM_TIMER reaches the form's window
// procedure on the user-interface thread.
#pragma once

#include "ui/controls.h"

#include <windows.h>

namespace ui::win32 {

class Win32Form;

// The call that starts a window timer. Tests replace it to act out a system with no timer left.
using StartTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);
void setStartTimerFunction(StartTimerFunction start); // nullptr: the system's SetTimer

class Win32Timer final : public ui::Timer {
public:
    Win32Timer(const LayoutRow& row, Win32Form& form);
    ~Win32Timer() override;

    bool enabled() const override { return enabled_; }
    bool setEnabled(bool enabled) override;
    UINT_PTR id() const { return id_; }
    // WM_TIMER with this timer's id; a tick that was queued before a stop is dropped.
    void onTimerMessage() const;

private:
    Win32Form& form_;
    HWND owner_; // kept: the timer may outlive the form's own part when the form is destroyed
    UINT_PTR id_;
    bool enabled_ = false;
};

} // namespace ui::win32
