// A window of a class of the program's own, not of one of the system's: the form, the page area
// and its pages, which hold controls, and a spin box's arrows. As in LearnWin32's BaseWindow, the
// C++ object is attached to its window at WM_NCCREATE, and the one window procedure hands each
// message to it.
#pragma once

#include <windows.h>

namespace ui::win32 {

class OwnClassWindow {
public:
    OwnClassWindow() = default;
    // A window that outlives its object hands no more messages to it.
    virtual ~OwnClassWindow();
    OwnClassWindow(const OwnClassWindow&) = delete;
    OwnClassWindow& operator=(const OwnClassWindow&) = delete;

    // Registers the class once per process; all such classes share the one window procedure.
    static void registerClass(const wchar_t* name, UINT classStyle, HICON icon);

protected:
    // place: in the parent's client coordinates (a top-level window's is moved when shown).
    HWND createOwnClassWindow(DWORD exStyle, const wchar_t* windowClass, const wchar_t* title,
                              DWORD style, HWND parent, int id, const RECT& place);

    // A message to the window; here the system's default handling.
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    HWND attachedTo_ = nullptr;
};

} // namespace ui::win32
