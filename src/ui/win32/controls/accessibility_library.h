// The system libraries that Active Accessibility needs, loaded the first time a screen reader
// (or any other program reading the window) asks for an accessible object, so that a start
// without one loads and imports none of them.
#pragma once

#include <windows.h>

#include <ole2.h>

namespace ui::win32 {

struct AccessibilityLibrary {
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
    BSTR(WINAPI* sysAllocString)(const OLECHAR*) = nullptr;
};

// The functions, loaded on the first call; nullptr where the system lacks them. The first call
// also joins the calling thread to a single-threaded COM apartment, which lets another process
// call the objects handed out (through the window's own message loop).
const AccessibilityLibrary* accessibilityLibrary();

} // namespace ui::win32
