/*
 * Ties a C++ object to a window through the window's user data, so that one static procedure can
 * reach a virtual handler. The object travels as the creation parameter, is stored at WM_NCCREATE
 * and is fetched again for each later message. Messages that arrive before that, or after the
 * destructor has emptied the slot, get the system's default handling.
 */
#include "ui/win32/window/own_class_window.h"

namespace ui::win32 {

OwnClassWindow::~OwnClassWindow() {
    if (attachedTo_ != nullptr && IsWindow(attachedTo_))
        SetWindowLongPtrW(attachedTo_, GWLP_USERDATA, 0);
}

void OwnClassWindow::registerClass(const wchar_t* name, UINT classStyle, HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    // A class background may be a system colour's index plus one in place of a brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HWND OwnClassWindow::createOwnClassWindow(DWORD exStyle, const wchar_t* windowClass,
                                          const wchar_t* title, DWORD style, HWND parent, int id,
                                          const RECT& place) {
    // The rectangle holds edges but the call wants a size: left 10 and right 110 give a width of
    // 100. For a child window the menu argument carries its id.
    return CreateWindowExW(exStyle, windowClass, title, style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), this);
}

LRESULT CALLBACK OwnClassWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    OwnClassWindow* self = nullptr;
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<OwnClassWindow*>(create->lpCreateParams);
        self->attachedTo_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<OwnClassWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // Messages come here while CreateWindowExW is still running, so an override must use the
    // window argument, not a handle its creator has yet to receive.
    return self->handleMessage(window, message, wParam, lParam);
}

LRESULT OwnClassWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace ui::win32
