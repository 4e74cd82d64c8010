// Classic subclassing: a filter procedure sees a window's messages before the window's own
// procedure does, and hands on what it does not take. It needs nothing beyond user32, so the
// program starts without loading the common controls' library, whose SetWindowSubclass would be
// its only use of it.
#pragma once

#include <windows.h>

namespace ui::win32 {

// Puts the filter in front of the window's procedure.
void subclassWindow(HWND window, WNDPROC filter);
// Gives the window back its own procedure.
void unsubclassWindow(HWND window);
// What a filter returns for a message it does not take: the window's own procedure's answer.
LRESULT callOriginalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ui::win32
