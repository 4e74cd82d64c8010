#include "ui/win32/window/left_surface.h"

namespace ui::win32 {

namespace {
constexpr wchar_t holderClass[] = L"KalmisenoSurfaceHolder";

// Asking for the holder's own context brings it up to date: it takes the surface its window
// draws on now, and lets go of the one it held.
void touchContext(HWND holder) {
    if (holder != nullptr)
        ReleaseDC(holder, GetDC(holder));
}
} // namespace

LeftSurface::~LeftSurface() {
    if (holder_ != nullptr && IsWindow(holder_))
        DestroyWindow(holder_);
}

void LeftSurface::prepare(HWND window) {
    if (holder_ != nullptr)
        return;
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = holderClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    // Disabled and never shown: the keyboard, the pointer and screen readers pass it by.
    holder_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, holderClass, L"", WS_CHILD | WS_DISABLED, 0, 0,
                              0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void LeftSurface::holdCurrent() {
    touchContext(holder_);
}

void LeftSurface::letGo() {
    touchContext(holder_);
}

} // namespace ui::win32
