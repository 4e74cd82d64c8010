/*
 * Ties a C++ object to a native window and sends the window's messages to it. createContainer
 * passes the object along as the creation parameter, and windowProcedure stores it in the window's
 * user data and calls its handleMessage from then on. A message is offered to the child control it
 * concerns, then to the painted text, then to accessibility, and otherwise gets the system's
 * default handling. A class name must be registered before a window is created with it, and the
 * object must not go while the window still holds its pointer.
 */
#include "ui/win32/container_window.h"

#include "ui/win32/accessible_window.h"
#include "ui/win32/native_control.h"
#include "ui/win32/painted_text.h"

namespace ui::win32 {

void ContainerWindow::registerClass(const wchar_t* name, UINT classStyle, HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // Registering the same name again would fail. The class that exists stays as it is, so a later
    // call's style, icon and name change nothing.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    // Windows accepts a system colour's index plus one in place of a brush, and then there is no
    // brush to free.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HWND ContainerWindow::createContainer(DWORD exStyle, const wchar_t* windowClass,
                                      const wchar_t* title, DWORD style, HWND parent, int id,
                                      const RECT& place) {
    // For a child window the menu argument carries the control's id. The rectangle holds edges
    // while the call wants sizes: left 10 and right 110 make a width of 100.
    return CreateWindowExW(exStyle, windowClass, title, style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), this);
}

LRESULT CALLBACK ContainerWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
    ContainerWindow* self = nullptr;
    // The creation parameter is at hand only while the window is being created, so the pointer is
    // saved now for the messages that follow.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<ContainerWindow*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<ContainerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when the user data
    // is still zero.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(window, message, wParam, lParam);
}

LRESULT ContainerWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The order matters: the first handler to return true has set the result, and the ones after
    // it do not see the message.
    if (routeToControl(message, wParam, lParam, result) ||
        PaintedText::paintParent(window, message, result) ||
        answerAccessibleObject(window, message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool ContainerWindow::routeToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        // For a control's notification, lParam is its window and the high word of wParam the
        // notification code. If no control is found, the message goes on to the next handlers.
        if (auto* control = NativeControl::fromWindow(reinterpret_cast<HWND>(lParam))) {
            control->onCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORBTN:
        if (auto* control = NativeControl::fromWindow(reinterpret_cast<HWND>(lParam))) {
            HBRUSH brush = control->onControlColor(reinterpret_cast<HDC>(wParam));
            result = reinterpret_cast<LRESULT>(brush);
            // A null brush means that the control leaves its colours alone, so the message counts
            // as not handled.
            return brush != nullptr;
        }
        return false;
    default:
        return false;
    }
}

} // namespace ui::win32
