#include "ui/win32/subclass.h"

#include <unordered_map>

namespace ui::win32 {

namespace {
// Each subclassed window's own procedure, kept in the process (a window property would cost a
// round trip to the window server under Wine on every message).
std::unordered_map<HWND, WNDPROC>& originals() {
    static std::unordered_map<HWND, WNDPROC> map;
    return map;
}

WNDPROC originalOf(HWND window) {
    const auto found = originals().find(window);
    return found != originals().end() ? found->second : nullptr;
}
} // namespace

void subclassWindow(HWND window, WNDPROC filter) {
    if (originalOf(window) != nullptr)
        return; // once per window
    const LONG_PTR original =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(filter));
    originals()[window] = reinterpret_cast<WNDPROC>(original);
}

void unsubclassWindow(HWND window) {
    if (WNDPROC original = originalOf(window)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        originals().erase(window);
    }
}

LRESULT callOriginalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC original = originalOf(window);
    if (message == WM_NCDESTROY)
        originals().erase(window); // the last message the window gets
    if (original == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(original, window, message, wParam, lParam);
}

} // namespace ui::win32
