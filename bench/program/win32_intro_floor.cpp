// The same-screen floor on Win32: a window that shows the program's first screen (three sunken
// boxes of wrapped text, the credit line, Back disabled and Next) as plain system controls and
// nothing else: no logic, no hidden pages, no accessibility of its own. It stays until it is
// ended. Its first paint, against the program's, measured from outside (first_damage.cpp), is
// what the program's own work costs.
#include "intro_screen.h"
#include "ui/win32/window/gdi_cache.h"
#include "ui/win32/window/wide_text.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

LRESULT CALLBACK floorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    if (message == WM_CTLCOLORSTATIC) {
        // Each text in its own colour on the button face, as the program draws it.
        const auto colour = GetWindowLongPtrW(reinterpret_cast<HWND>(lParam), GWLP_USERDATA);
        SetTextColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(colour));
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(face);
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = floorWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"KalmisenoIntroFloor";
    RegisterClassW(&windowClass);
    const ui::LayoutRow& form = forms::losujLayout().front();
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Kalmiseno",
                        WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                        form.rect.width, form.rect.height, nullptr, nullptr, instance, nullptr);
    std::vector<HFONT> fonts;
    for (const bench::ShownItem& item : bench::introScreen()) {
        const bool button = item.row->kind == ui::ControlKind::Button;
        DWORD style = WS_CHILD | WS_VISIBLE;
        style |= button ? static_cast<DWORD>(BS_PUSHBUTTON) : static_cast<DWORD>(SS_LEFT);
        if (item.row->sunken)
            style |= SS_SUNKEN;
        if (!item.row->enabled)
            style |= WS_DISABLED;
        HWND control = CreateWindowExW(0, button ? L"Button" : L"Static",
                                       ui::win32::widen(item.row->text).c_str(), style,
                                       item.place.left, item.place.top, item.place.width,
                                       item.place.height, window, nullptr, instance, nullptr);
        SetWindowLongPtrW(control, GWLP_USERDATA,
                          static_cast<LONG_PTR>(RGB(item.font.color.red, item.font.color.green,
                                                    item.font.color.blue)));
        const std::wstring face = ui::win32::availableFace(item.font.face, DEFAULT_CHARSET);
        fonts.push_back(CreateFontW(-item.font.height, 0, 0, 0,
                                    item.font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back()), FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (HFONT font : fonts)
        DeleteObject(font);
    return 0;
}
