#include "ui/win32/held_keys.h"

#include <array>

namespace ui::win32 {

namespace {
// The window each virtual key last went down in. One keyboard, one user-interface thread.
std::array<HWND, 256> keyWentDownIn{};

bool repeated(LPARAM keyData) {
    return (static_cast<DWORD>(keyData) & (1U << 30)) != 0;
}

// Whether the window takes typed characters (an edit), as it tells the dialog manager.
bool takesCharacters(MSG& message) {
    const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                      reinterpret_cast<LPARAM>(&message));
    return (code & DLGC_WANTCHARS) != 0;
}

// The dialog manager asks its message filter about every message before it acts on it: the one
// way into the loop of a box that the system runs.
LRESULT CALLBACK dropIdleRepeats(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && isIdleRepeat(*reinterpret_cast<MSG*>(lParam)))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
} // namespace

bool isIdleRepeat(MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    HWND& wentDownIn = keyWentDownIn[message.wParam & 0xFF];
    if (!repeated(message.lParam)) {
        wentDownIn = message.hwnd;
        return false;
    }
    // Enter, Esc and the function keys (F5 presents) would act on the form or the box, not on
    // the text; Alt with a key is an accelerator.
    const bool functionKey = message.wParam >= VK_F1 && message.wParam <= VK_F24;
    const bool typing = message.message == WM_KEYDOWN && message.wParam != VK_RETURN &&
                        message.wParam != VK_ESCAPE && !functionKey;
    return !(typing && message.hwnd == wentDownIn && takesCharacters(message));
}

IdleRepeatsDroppedInBoxes::IdleRepeatsDroppedInBoxes()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, dropIdleRepeats, nullptr, GetCurrentThreadId())) {}

IdleRepeatsDroppedInBoxes::~IdleRepeatsDroppedInBoxes() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
}

} // namespace ui::win32
