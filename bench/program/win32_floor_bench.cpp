// The floor: the least a Win32 program can do for the same show, a window with one big static
// label that a 10 ms window timer sets from the same generator; for racing while presenting, a
// window over the whole monitor with the label as large as presenting makes the number.
#include "ui/presenting.h"
#include "ui/win32/window/gdi_cache.h"
#include "win32_probe.h"
#include "wizard/number_generator.h"

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR tickTimer = 1;
// How far the program's form reaches at 96 dpi: presenting fits this to the monitor.
constexpr ui::Size programExtent{617, 409};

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
    // Full screen, for racing while presenting: a window without a frame over the primary
    // monitor, the number at the size that presenting gives it there, in its middle.
    ui::LayoutScale scale;
    int left = CW_USEDEFAULT, top = CW_USEDEFAULT, width = 629, height = 405;
    DWORD style = WS_OVERLAPPEDWINDOW;
    int centring = 0;
    if (options.presenting) {
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
        scale = ui::presentingScale(scale, programExtent, ui::Size{width, height});
        left = 0;
        top = 0;
        style = WS_POPUP;
        centring = (width - scale.length(programExtent.width)) / 2;
    }
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Kalmiseno", style, left, top,
                                  width, height, nullptr, nullptr, instance, nullptr);
    Floor floor;
    theFloor = &floor;
    const ui::Rect number = scale.rect({40, 40, 553, 105});
    floor.number = CreateWindowExW(0, L"Static", L"12345678", WS_CHILD | WS_VISIBLE | SS_CENTER,
                                   centring + number.left, number.top, number.width, number.height,
                                   window, nullptr, instance, nullptr);
    // The same face as the program's number: the first of its substitutes that the system has.
    const std::wstring face = ui::win32::availableFace("Bookman Old Style", EASTEUROPE_CHARSET);
    HFONT font = CreateFontW(-scale.fontPixels(80), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                             EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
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
