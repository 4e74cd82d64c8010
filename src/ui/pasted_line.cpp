/*
 * Filters a pasted text in one pass, stopping at the first line break: "12\t3\n4" gives "123" when
 * accept is null.
 */
#include "ui/pasted_line.h"

namespace ui {

std::u32string pastedLine(std::u32string_view text, bool (*accept)(char32_t)) {
    std::u32string line;
    for (char32_t ch : text) {
        if (ch == U'\r' || ch == U'\n' || ch == U'\u2028' || ch == U'\u2029')
            break;
        if (isControlCharacter(ch) || (accept != nullptr && !accept(ch)))
            continue;
        line.push_back(ch);
    }
    return line;
}

} // namespace ui
