// The floor: the least a Win32 program can do for the same show, a window with one big static
// label that a 10 ms window timer sets from the same generator. Presenting, the label has the
// size and font that the program's number has full screen on this screen, and the window shows
// full screen when asked.
#include "ui/presenting.h"
#include "ui/win32/window/gdi_cache.h"
#include "win32_probe.h"
#include "wizard/number_generator.h"

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR tickTimer = 1;
// What the program's form shows at 96 dpi (its pages' frame and Back and Next): presenting fits
// this to the monitor.
constexpr ui::Rect programBox{16, 8, 601, 401};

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
    // Presenting, the label has the place and font that the program's number has full screen on
    // this screen, and the window shows full screen when asked.
    const bool presenting =
        options.mode == bench::Mode::Present || options.mode == bench::Mode::RacePresenting;
    ui::Rect number{40, 40, 553, 105};
    int pixels = 80;
    if (presenting) {
        const ui::Size monitor{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const ui::LayoutScale scale = ui::presentingScale({}, programBox, monitor);
        const ui::Rect contents = ui::presentedContents(scale, programBox, monitor);
        number = scale.rect(number);
        number.left += contents.left;
        number.top += contents.top;
        pixels = scale.fontPixels(pixels);
    }
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Kalmiseno", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 629, 405, nullptr, nullptr,
                                  instance, nullptr);
    Floor floor;
    theFloor = &floor;
    floor.number = CreateWindowExW(0, L"Static", L"12345678", WS_CHILD | WS_VISIBLE | SS_CENTER,
                                   number.left, number.top, number.width, number.height, window,
                                   nullptr, instance, nullptr);
    // The same face as the program's number: the first of its substitutes that the system has.
    const std::wstring face = ui::win32::availableFace("Bookman Old Style", EASTEUROPE_CHARSET);
    HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    SendMessageW(floor.number, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    RECT windowed{};
    bench::Probe probe(
        options, window,
        [window, &floor] {
            SetTimer(window, tickTimer, 10, nullptr);
            return floor.number;
        },
        [window, &windowed] {
            // The least way to full screen: no frame, over the whole monitor.
            GetWindowRect(window, &windowed);
            SetWindowLongW(window, GWL_STYLE,
                           GetWindowLongW(window, GWL_STYLE) & ~WS_OVERLAPPEDWINDOW);
            SetWindowPos(window, HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                         GetSystemMetrics(SM_CYSCREEN), SWP_FRAMECHANGED);
        },
        [window, &windowed] {
            // And back: the frame and the place it had.
            SetWindowLongW(window, GWL_STYLE,
                           GetWindowLongW(window, GWL_STYLE) | WS_OVERLAPPEDWINDOW);
            SetWindowPos(window, nullptr, windowed.left, windowed.top,
                         windowed.right - windowed.left, windowed.bottom - windowed.top,
                         SWP_NOZORDER | SWP_FRAMECHANGED);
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
