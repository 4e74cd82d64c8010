/*
 * Turns clipboard text into what a single-line edit can take: pasteFirstLine fetches it with
 * clipboardText, cuts and filters it with pastedLine, then replaces the edit's selection.
 */
#include "ui/win32/pasted_text.h"

namespace ui::win32 {

std::wstring clipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied while locked, because the clipboard keeps ownership of the memory.
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::wstring pastedLine(std::wstring_view text, bool (*accept)(char32_t)) {
    std::wstring line;
    for (wchar_t unit : text) {
        if (unit == L'\r' || unit == L'\n')
            break;
        // Tabs, DEL and the C1 range go too: "a\tb\nc" gives "ab".
        const bool control = unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
        if (control || (accept != nullptr && !accept(static_cast<char32_t>(unit))))
            continue;
        line.push_back(unit);
    }
    return line;
}

void pasteFirstLine(HWND edit, bool (*accept)(char32_t)) {
    const std::wstring line = pastedLine(clipboardText(edit), accept);
    // EM_REPLACESEL keeps the edit's length limit, as typing does.
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

} // namespace ui::win32
