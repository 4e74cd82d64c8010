// What a window tells the dialog manager about the keys it wants (WM_GETDLGCODE).
#pragma once

#include <windows.h>

namespace ui::win32 {

// Whether the message's window takes typed characters, as an edit does.
bool takesCharacters(MSG& message);

} // namespace ui::win32
