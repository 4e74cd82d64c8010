// The floor: the least a Win32 program can do for the same show, a window with one big static
// label that a 10 ms window timer sets from the same generator.
#include "ui/win32/gdi_cache.h"
#include "win32_probe.h"
#include "wizard/number_generator.h"

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR tickTimer = 1;

struct Floor {
    HWND number = nullptr;
    wizard::NumberGenerator generator;
};
Floor* theFloor = nullptr;

LRESULT CALLBACK floorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == tickTimer) {
        SetWindowTextW(theFloor->number, std::to_wstring(theFloor->generator.next()).c_str());
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = floorWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"KalmisenoFloor";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Kalmiseno", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 629, 405, nullptr, nullptr,
                                  instance, nullptr);
    Floor floor;
    theFloor = &floor;
    floor.number = CreateWindowExW(0, L"Static", L"12345678", WS_CHILD | WS_VISIBLE | SS_CENTER, 40,
                                   40, 553, 105, window, nullptr, instance, nullptr);
    // The same face as the program's number: the first of its substitutes that the system has.
    const std::wstring face = ui::win32::availableFace("Bookman Old Style", EASTEUROPE_CHARSET);
    HFONT font = CreateFontW(-80, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    SendMessageW(floor.number, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    bench::Probe probe(options, window, [window, &floor] {
        SetTimer(window, tickTimer, 10, nullptr);
        return floor.number;
    });
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
