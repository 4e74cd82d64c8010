#include "ui/win32/window/key_press.h"

namespace ui::win32 {

namespace {
bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

Key keyOf(WPARAM virtualKey) {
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
        return Key::Modifier;
    case VK_F5:
        return Key::F5;
    case VK_F11:
        return Key::F11;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_RETURN:
        return Key::Enter;
    case VK_TAB:
        return Key::Tab;
    case VK_SPACE:
        return Key::Space;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_BACK:
        return Key::Backspace;
    case VK_DELETE:
        return Key::Delete;
    case 'B':
        return Key::B;
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
        return Key::Period;
    case VK_PACKET: // a character that an on-screen keyboard or an input method sends
        return Key::Character;
    default:
        break;
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return Key::OtherFunctionKey;
    // A key that types has a character on the keyboard's layout (a dead key among them).
    return MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_CHAR) != 0 ? Key::Character
                                                                                : Key::Other;
}
} // namespace

KeyPress keyPressOf(const MSG& message) {
    const Key key = keyOf(message.wParam);
    const bool alt =
        message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP || held(VK_MENU);
    bool ctrl = held(VK_CONTROL);
    bool withAlt = alt;
    // AltGr reaches Windows as Ctrl and Alt together; with a key that types, it types.
    if (ctrl && alt && (key == Key::Character || key == Key::B || key == Key::Period))
        ctrl = withAlt = false;
    return {key, {held(VK_SHIFT), ctrl, withAlt, held(VK_LWIN) || held(VK_RWIN)}};
}

} // namespace ui::win32
