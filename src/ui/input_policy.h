// What each input does in each place, decided once for every front end: a key with its
// modifiers, a paste by any path, a click and a move of the pointer, in a name or town field, an
// amount box, on a button, on the window with no control focused, presenting or on the black
// screen. Each front end names its platform's events in these words, in one place of its own,
// and carries out the answer; the wheel has a rule of its own (ui/wheel_rule.h), and a held key
// is one press by ui/held_key_rule.h, which asks this rule whether a key is typing.
#pragma once

#include "ui/presenting.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// A key in the program's words. Every key that the rules tell apart has a name; a front end
// names its platform's keys once, in its translation of a key event.
enum class Key : std::uint8_t {
    Modifier, // Shift, Ctrl, Alt, AltGr, the Windows or Super key: no key of its own
    F5,
    F11,
    OtherFunctionKey,
    Escape,
    Enter,
    Tab,
    Space,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backspace,
    Delete,
    B,
    Period,
    Character, // any other key that types a character (a letter, a digit, a sign), or may
               // (where a platform tells the character only after the key)
    Other,     // a key that types nothing (Insert, Pause, a media key)
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false; // the Windows key, Super
    // With Ctrl, Alt or the Windows key, a key is a shortcut: it types nothing, it is none of a
    // presenter's keys, and held down it is one press. (AltGr, which types, is no modifier here:
    // a front end that sees it as Ctrl and Alt together names neither.)
    constexpr bool shortcut() const { return ctrl || alt || meta; }
    friend constexpr bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct KeyPress {
    Key key = Key::Other;
    Modifiers modifiers;
    friend constexpr bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Where the keyboard focus is.
enum class Place : std::uint8_t {
    Window,    // no control has it: the window itself
    TextField, // a name or a town
    AmountBox,
    Button,
};

// Whether the key types or edits in the field that has the focus: a character, a space, the
// arrows, Home, End, the page keys and the deleting keys, with no shortcut modifier. Enter, Esc
// and Tab act on the form and the function keys on the window, wherever the focus is. A key that
// types repeats while it is held; any other key is one press (ui/held_key_rule.h).
bool typesInField(const KeyPress& press, Place focus);

// The key in the presenting rule's words: with Ctrl, Alt or the Windows key, any key is Other.
PresenterKey presenterKeyOf(const KeyPress& press);

// What a key press does for a presenter (ui/presenting.h). A modifier alone is no key: pressed
// on the black screen it does not bring the show back, as a key does.
PresenterAction presenterActionOf(const KeyPress& press, const PresenterState& state);

// How many steps a key takes the amount box that has the focus (negative: down). Up and Down take
// one. Page Up and Page Down take none: they are a presenter's remote's "previous" and "next", and
// a remote pressed too early, on the operator's page, must not rewrite a prize. With a shortcut
// modifier no key steps.
int amountStepsOf(const KeyPress& press);

// The ways a text comes into a field at once. Each obeys one rule: the field takes the first line
// of the text, without control characters, and an amount box only the characters it accepts; a
// text that brings nothing the field takes leaves the field as it was, text and selection.
enum class PastePath : std::uint8_t {
    Keys,        // Ctrl+V, Shift+Insert
    Menu,        // the field's own context menu
    MiddleClick, // X11's primary selection
    Drop,        // a text dragged onto the field
};

// What the field takes of a pasted or dropped text; empty: nothing, and the field stays as it was.
// `field` is TextField or AmountBox.
std::u32string takenFromPaste(Place field, std::u32string_view text);

// Whether a pointer event is a move: one that reports the place it already had is none (a window
// system sends those when a window changes above the pointer), and it must not show a pointer
// that rests hidden while presenting.
struct PointerAt {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const PointerAt&, const PointerAt&) = default;
};
constexpr bool pointerMoved(const PointerAt& before, const PointerAt& now) {
    return before != now;
}

} // namespace ui
