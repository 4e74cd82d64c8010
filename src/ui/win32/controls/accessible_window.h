// Microsoft Active Accessibility for the form's windows. Each window of the form answers
// WM_GETOBJECT with an IAccessible object that names and places it as a person sees it; a window
// that texts are drawn on (a page) also reports each of those texts as a static-text child,
// since they have no window of their own for a screen reader to find.
#pragma once

#include <windows.h>

namespace ui::win32 {

class PaintedControl;

// Answers WM_GETOBJECT for the client object of a window of the form; false, and nothing done,
// for any other object or message.
bool answerAccessibleObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT& result);

// Tells a listening screen reader that a drawn text changed its text, or showed (one of the
// EVENT_OBJECT_ events).
void notifyAccessibleText(const PaintedControl& text, DWORD event);

} // namespace ui::win32
