// What a one-line field takes from a pasted text, the same on every front end: the text up to its
// first line break (CR, LF, or Unicode's line and paragraph separators), without the control
// characters (tabs and the like) that no key types into a one-line field. The front ends' own
// edit controls would keep a tab, or everything after a separator.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// A C0 or C1 control character, or DEL.
constexpr bool isControlCharacter(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

// The first line of the text, control characters dropped; accept, when given, keeps only the
// characters it takes (an amount box takes digits and signs).
std::u32string pastedLine(std::u32string_view text, bool (*accept)(char32_t) = nullptr);

} // namespace ui
