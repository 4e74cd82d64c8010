/*
 * Reads and sets window text and finds the executable's name, converting between UTF-16 and UTF-8
 * at each call.
 */
#include "ui/win32/window/window_text.h"

#include "ui/app_title.h"
#include "ui/win32/window/wide_text.h"

namespace ui::win32 {

std::string windowText(HWND window) {
    // The extra place is for the terminating null, which GetWindowTextW counts in the buffer size.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return narrow(text);
}

void setWindowText(HWND window, std::string_view utf8) {
    SetWindowTextW(window, widen(utf8).c_str());
}

std::string moduleApplicationTitle() {
    // Long paths: grow the buffer until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A cut-off name returns the whole buffer size, so 260 out of 260 means another try with
        // 520.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return applicationTitle(narrow(path));
}

} // namespace ui::win32
