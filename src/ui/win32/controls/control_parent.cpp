/*
 * Passes a window message along a fixed chain: the empty frame, the control concerned, the painted
 * texts, the screen reader, and last the default of OwnClassWindow. The first to take it sets the
 * result and ends the chain.
 */
#include "ui/win32/controls/control_parent.h"

#include "ui/win32/controls/accessible_window.h"
#include "ui/win32/controls/painted_control.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/window/empty_frame.h"

namespace ui::win32 {

LRESULT ControlParent::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (routeToChildren(window, message, wParam, lParam, result))
        return result;
    return OwnClassWindow::handleMessage(window, message, wParam, lParam);
}

bool ControlParent::routeToChildren(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT& result) {
    // Comes first, so that a message taken here never reaches the drawing of the texts.
    if (paintsEmptyFrame(window, message)) {
        result = 0;
        return true;
    }
    return routeToControl(message, wParam, lParam, result) ||
           PaintedControl::paintParent(window, message, result) ||
           answerAccessibleObject(window, message, wParam, lParam, result);
}

bool ControlParent::routeToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (auto* control = WindowedControl::fromWindow(reinterpret_cast<HWND>(lParam))) {
            control->onCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORBTN:
        if (auto* control = WindowedControl::fromWindow(reinterpret_cast<HWND>(lParam))) {
            HBRUSH brush = control->onControlColor(reinterpret_cast<HDC>(wParam));
            result = reinterpret_cast<LRESULT>(brush);
            // A control that gives no brush leaves the message unhandled, so the default handling
            // picks the colours.
            return brush != nullptr;
        }
        return false;
    default:
        return false;
    }
}

} // namespace ui::win32
