// Win32 key messages in the words of the input policy (ui/input_policy.h): the one place where
// the Windows program names its keys and its modifiers.
#pragma once

#include "ui/input_policy.h"

#include <windows.h>

namespace ui::win32 {

// A key-down or key-up message (WM_KEYDOWN, WM_SYSKEYDOWN and their ups), with the modifiers
// held when it was sent.
KeyPress keyPressOf(const MSG& message);

} // namespace ui::win32
