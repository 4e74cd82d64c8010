#include "ui/win32/window/pasted_text.h"

#include "ui/input_policy.h"
#include "ui/utf8.h"
#include "ui/win32/window/wide_text.h"

namespace ui::win32 {

std::wstring clipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void pasteInto(HWND edit, Place field) {
    // Through code points: the rule sees a letter outside the Basic Multilingual Plane whole.
    const std::wstring line =
        widen(encodeUtf8(takenFromPaste(field, decodeUtf8(narrow(clipboardText(edit))))));
    // Nothing the field takes leaves its text and selection alone, as a refused key does.
    if (line.empty())
        return;
    // EM_REPLACESEL keeps the edit's length limit, as typing does.
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

} // namespace ui::win32
