// The clipboard's text pasted into a single-line box, by the input policy's rule for a paste
// (ui/input_policy.h). A Windows edit takes no dropped text, so a paste is the only way in.
#pragma once

#include "ui/input_policy.h"

#include <windows.h>

#include <string>

namespace ui::win32 {

// The clipboard's text, or nothing when it holds none.
std::wstring clipboardText(HWND owner);

// Pastes what the field takes of the clipboard's text over the edit's selection, within its
// length limit; nothing taken leaves the edit as it was.
void pasteInto(HWND edit, Place field);

} // namespace ui::win32
