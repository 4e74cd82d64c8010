// The clipboard's text pasted into a single-line box, by the shared rule of ui/pasted_line.h.
#pragma once

#include <windows.h>

#include <string>

namespace ui::win32 {

// The clipboard's text, or nothing when it holds none.
std::wstring clipboardText(HWND owner);

// Pastes the clipboard's first line over the edit's selection, within its length limit.
void pasteFirstLine(HWND edit, bool (*accept)(char32_t) = nullptr);

} // namespace ui::win32
