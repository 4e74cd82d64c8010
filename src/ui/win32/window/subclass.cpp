#include "ui/win32/window/subclass.h"

#include <utility>
#include <vector>

namespace ui::win32 {

namespace {
// Each subclassed window's own procedure, kept in the process (a window property would cost a
// round trip to the window server under Wine on every message).
std::vector<std::pair<HWND, WNDPROC>>& originals() {
    static std::vector<std::pair<HWND, WNDPROC>> list;
    return list;
}

WNDPROC originalOf(HWND window) {
    for (const auto& [subclassed, original] : originals()) {
        if (subclassed == window)
            return original;
    }
    return nullptr;
}

void forget(HWND window) {
    std::erase_if(originals(), [window](const auto& entry) { return entry.first == window; });
}
} // namespace

void subclassWindow(HWND window, WNDPROC filter) {
    if (originalOf(window) != nullptr)
        return; // once per window
    const LONG_PTR original =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(filter));
    originals().emplace_back(window, reinterpret_cast<WNDPROC>(original));
}

void unsubclassWindow(HWND window) {
    if (WNDPROC original = originalOf(window)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        forget(window);
    }
}

LRESULT callOriginalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC original = originalOf(window);
    if (message == WM_NCDESTROY)
        forget(window); // the last message the window gets
    if (original == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(original, window, message, wParam, lParam);
}

} // namespace ui::win32
