// What a turn of the mouse wheel does over the form, the same on every front end: an amount box
// steps by the wheel only while it has the keyboard focus and the pointer is over it; anywhere
// else the wheel scrolls the page, so that scrolling past an amount never changes a prize.
//
// A wheel reports its turn in units of which 120 make one notch; a high-resolution wheel or a
// touchpad sends parts of a notch. The rule acts on whole notches only and keeps what is left
// over for the next turn of the same target in the same direction.
#pragma once

namespace ui {

// The platforms' unit of the wheel: one notch of an ordinary wheel.
inline constexpr int wheelNotch = 120;
// The system's setting "a notch scrolls a whole page" instead of a number of lines.
inline constexpr int wheelScrollsPages = -1;

struct WheelAction {
    enum class Kind { Nothing, StepAmount, ScrollLines, ScrollPages };
    Kind kind = Kind::Nothing;
    // Positive: the amount grows, or the page moves towards its top (the wheel turned away from
    // the user); negative: the other way.
    int count = 0;

    bool operator==(const WheelAction&) const = default;
};

class WheelRule {
public:
    // delta: the turn, positive away from the user. focusedAmountUnderPointer: the amount box
    // under the pointer when it has the keyboard focus, otherwise nullptr (the page takes the
    // wheel); only its identity is used. linesPerNotch: the system's setting, or
    // wheelScrollsPages; 0 or less (the page option aside) scrolls nothing.
    WheelAction turn(int delta, const void* focusedAmountUnderPointer, int linesPerNotch);

private:
    const void* target_ = nullptr; // nullptr: the page
    int remainder_ = 0;            // a part of a notch not yet acted on, for target_
};

} // namespace ui
