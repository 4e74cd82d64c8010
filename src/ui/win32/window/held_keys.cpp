#include "ui/win32/window/held_keys.h"

#include "ui/held_key_rule.h"
#include "ui/win32/window/dialog_codes.h"
#include "ui/win32/window/key_press.h"

#include <cstdint>

namespace ui::win32 {

namespace {
// One keyboard, one user-interface thread.
HeldKeyRule keyboard;

// The key: its virtual key with its scan code and extended bit, so that the two Enter keys, or
// the characters that an on-screen keyboard sends as VK_PACKET, are keys of their own.
std::uint32_t keyOf(const MSG& message) {
    const auto data = static_cast<DWORD>(message.lParam);
    return static_cast<std::uint32_t>(message.wParam & 0xFF) | ((data >> 16) & 0x1FF) << 8;
}

// Where the message's window stands: a field that takes typed characters (an edit, the amount's
// among them) or anything else; which of the two fields does not matter to what a key types.
Place placeOf(MSG& message) {
    return takesCharacters(message) ? Place::TextField : Place::Window;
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
    if (!down && kind != WM_KEYUP && kind != WM_SYSKEYUP)
        return false;
    const KeyPress press = keyPressOf(message);
    if (press.key == Key::Modifier)
        return false;
    if (!down) {
        keyboard.released(keyOf(message));
        return false;
    }
    const bool saidRepeated = (static_cast<DWORD>(message.lParam) & (1U << 30)) != 0;
    return !keyboard.acts(
        {keyOf(message), message.time, typesInField(press, placeOf(message)), saidRepeated});
}

IdleRepeatsDroppedInBoxes::IdleRepeatsDroppedInBoxes()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, dropIdleRepeats, nullptr, GetCurrentThreadId())) {}

IdleRepeatsDroppedInBoxes::~IdleRepeatsDroppedInBoxes() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
}

} // namespace ui::win32
