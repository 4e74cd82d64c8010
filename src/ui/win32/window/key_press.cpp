#include "ui/win32/window/key_press.h"

namespace ui::win32 {

namespace {
bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Every key the policy tells apart, by its virtual key. VK_PACKET is a character that an
// on-screen keyboard or an input method sends.
constexpr struct {
    WPARAM virtualKey;
    Key key;
} namedKeys[] = {
    {VK_SHIFT, Key::Modifier},    {VK_LSHIFT, Key::Modifier},
    {VK_RSHIFT, Key::Modifier},   {VK_CONTROL, Key::Modifier},
    {VK_LCONTROL, Key::Modifier}, {VK_RCONTROL, Key::Modifier},
    {VK_MENU, Key::Modifier},     {VK_LMENU, Key::Modifier},
    {VK_RMENU, Key::Modifier},    {VK_LWIN, Key::Modifier},
    {VK_RWIN, Key::Modifier},     {VK_F5, Key::F5},
    {VK_F11, Key::F11},           {VK_ESCAPE, Key::Escape},
    {VK_RETURN, Key::Enter},      {VK_TAB, Key::Tab},
    {VK_SPACE, Key::Space},       {VK_PRIOR, Key::PageUp},
    {VK_NEXT, Key::PageDown},     {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},       {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},         {VK_HOME, Key::Home},
    {VK_END, Key::End},           {VK_BACK, Key::Backspace},
    {VK_DELETE, Key::Delete},     {'B', Key::B},
    {VK_OEM_PERIOD, Key::Period}, {VK_DECIMAL, Key::Period},
    {VK_PACKET, Key::Character},
};

Key keyOf(WPARAM virtualKey) {
    for (const auto& named : namedKeys) {
        if (named.virtualKey == virtualKey)
            return named.key;
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return Key::OtherFunctionKey;
    // Any other key may type: its character comes after it, as WM_CHAR, and no table of keys
    // knows them all (Wine gives a letter composed with a dead key a virtual key that has no
    // character on the layout; an input method sends keys of its own).
    return Key::Character;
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
