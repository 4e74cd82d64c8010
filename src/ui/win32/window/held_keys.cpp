#include "ui/win32/window/held_keys.h"

#include "ui/held_key_rule.h"
#include "ui/win32/window/dialog_codes.h"

#include <cstdint>

namespace ui::win32 {

namespace {
// One keyboard, one user-interface thread.
HeldKeyRule keyboard;

bool isModifier(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
        return true;
    default:
        return false;
    }
}

// The key: its virtual key with its scan code and extended bit, so that the two Enter keys, or
// the characters that an on-screen keyboard sends as VK_PACKET, are keys of their own.
std::uint32_t keyOf(const MSG& message) {
    const auto data = static_cast<DWORD>(message.lParam);
    return static_cast<std::uint32_t>(message.wParam & 0xFF) | ((data >> 16) & 0x1FF) << 8;
}

// A key that types or edits in the field: Alt with a key is an accelerator; Enter, Esc and Tab
// act on the form or the box, and the function keys (F5 presents) on the window, not on the text.
bool typing(MSG& message) {
    const WPARAM key = message.wParam;
    const bool functionKey = key >= VK_F1 && key <= VK_F24;
    return message.message == WM_KEYDOWN && key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB &&
           !functionKey && takesCharacters(message);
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
    const UINT kind = message.message;
    const bool down = kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN;
    if ((!down && kind != WM_KEYUP && kind != WM_SYSKEYUP) || isModifier(message.wParam))
        return false;
    if (!down) {
        keyboard.released(keyOf(message));
        return false;
    }
    const bool saidRepeated = (static_cast<DWORD>(message.lParam) & (1U << 30)) != 0;
    return !keyboard.acts({keyOf(message), message.time, typing(message), saidRepeated});
}

IdleRepeatsDroppedInBoxes::IdleRepeatsDroppedInBoxes()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, dropIdleRepeats, nullptr, GetCurrentThreadId())) {}

IdleRepeatsDroppedInBoxes::~IdleRepeatsDroppedInBoxes() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
}

} // namespace ui::win32
