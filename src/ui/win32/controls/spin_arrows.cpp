#include "ui/win32/controls/spin_arrows.h"

#include <utility>

namespace ui::win32 {

namespace {
constexpr wchar_t arrowsClass[] = L"KalmisenoSpinArrows";
// The classic up-down control's pace: a pause, then a steady repeat while the button is held.
constexpr UINT firstRepeatDelay = 500; // ms
constexpr UINT repeatDelay = 100;      // ms
} // namespace

SpinArrows::SpinArrows(HWND parent, HWND edit, const RECT& place, DWORD style,
                       std::function<void(bool up)> step)
    : edit_(edit), step_(std::move(step)) {
    registerClass(arrowsClass, 0, nullptr);
    window_ = createOwnClassWindow(WS_EX_NOPARENTNOTIFY, arrowsClass, L"",
                                   WS_CHILD | WS_CLIPSIBLINGS | style, parent, 0, place);
}

LRESULT SpinArrows::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the two arrows cover the whole window
    case WM_LBUTTONDOWN: {
        RECT client{};
        GetClientRect(window, &client);
        press(static_cast<short>(HIWORD(lParam)) < client.bottom / 2);
        return 0;
    }
    case WM_TIMER:
        if (wParam != repeatTimer || held_ == Held::None)
            return 0;
        // A held press stops stepping once the box is out of sight or disabled (its page
        // turned from the keyboard meanwhile), not only when the button comes up.
        if (IsWindowVisible(window) == FALSE || IsWindowEnabled(window) == FALSE) {
            release();
            return 0;
        }
        SetTimer(window, repeatTimer, repeatDelay, nullptr);
        step_(held_ == Held::Up);
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        release();
        return 0;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void SpinArrows::paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    RECT upper{};
    GetClientRect(window_, &upper);
    RECT lower = upper;
    upper.bottom = (upper.top + upper.bottom) / 2;
    lower.top = upper.bottom;
    const UINT inactive = IsWindowEnabled(window_) != FALSE ? 0U : DFCS_INACTIVE;
    DrawFrameControl(dc, &upper, DFC_SCROLL,
                     DFCS_SCROLLUP | inactive | (held_ == Held::Up ? DFCS_PUSHED : 0U));
    DrawFrameControl(dc, &lower, DFC_SCROLL,
                     DFCS_SCROLLDOWN | inactive | (held_ == Held::Down ? DFCS_PUSHED : 0U));
    EndPaint(window_, &paint);
}

void SpinArrows::press(bool up) {
    // As the up-down control does: the edit takes the focus, then the amount steps.
    if (IsWindowVisible(edit_) != FALSE && IsWindowEnabled(edit_) != FALSE)
        SetFocus(edit_);
    held_ = up ? Held::Up : Held::Down;
    SetCapture(window_);
    InvalidateRect(window_, nullptr, FALSE);
    step_(up);
    SetTimer(window_, repeatTimer, firstRepeatDelay, nullptr);
}

void SpinArrows::release() {
    if (held_ == Held::None)
        return;
    held_ = Held::None;
    KillTimer(window_, repeatTimer);
    if (GetCapture() == window_)
        ReleaseCapture();
    InvalidateRect(window_, nullptr, FALSE);
}

} // namespace ui::win32
