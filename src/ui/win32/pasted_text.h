// What a single-line box takes from the clipboard: the text up to its first line break, without
// control characters, as the operator would have typed it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace ui::win32 {

// The clipboard's text, or nothing when it holds none.
std::wstring clipboardText(HWND owner);

// The first line of the text, control characters dropped; accept, when given, keeps only the
// characters it takes.
std::wstring pastedLine(std::wstring_view text, bool (*accept)(char32_t) = nullptr);

// Pastes the clipboard's first line over the edit's selection, within its length limit.
void pasteFirstLine(HWND edit, bool (*accept)(char32_t) = nullptr);

} // namespace ui::win32
