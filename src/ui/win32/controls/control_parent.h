// A window of the program's own class that controls sit on (the form, the page area and its
// pages): it hands each control the notifications meant for it, draws the texts painted on it,
// and answers a screen reader for itself and those texts.
#pragma once

#include "ui/win32/window/own_class_window.h"

namespace ui::win32 {

class ControlParent : public OwnClassWindow {
protected:
    // The messages meant for the controls, the painted texts or a screen reader; the rest goes
    // to the system's default handling.
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The same, without the default: false when the message is none of those, and then nothing
    // is done. A parent that handles messages of its own asks this first.
    static bool routeToChildren(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                LRESULT& result);

private:
    // Hands WM_COMMAND and WM_CTLCOLORBTN to the control concerned; false when the message is
    // none of those or concerns no control of the form.
    static bool routeToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

} // namespace ui::win32
