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
    registerClass(holderClass, CS_OWNDC, nullptr);
    // Disabled and never shown: the keyboard, the pointer and screen readers pass it by.
    holder_ = createOwnClassWindow(WS_EX_NOPARENTNOTIFY, holderClass, L"", WS_CHILD | WS_DISABLED,
                                   window, 0, RECT{});
}

void LeftSurface::holdCurrent() {
    touchContext(holder_);
}

void LeftSurface::letGo() {
    touchContext(holder_);
}

} // namespace ui::win32
