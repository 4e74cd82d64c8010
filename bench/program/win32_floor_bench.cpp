// The floor: the least a Win32 program can do for the same show, a window with one big static
// label that a 10 ms window timer sets from the same generator. The window shows full screen when
// asked, and the label then takes the place and font that the program's number has full screen on
// this screen; back in the window, the label stands and reads as the program's number does there.
#include "floor_number.h"
#include "ui/win32/window/gdi_cache.h"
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
    // The number's place and font in the window, and full screen on this screen.
    const ui::Rect windowedPlace{40, 40, 553, 105};
    constexpr int windowedPixels = 80;
    const ui::Size monitor{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const auto [presentingPlace, presentingPixels] =
        bench::presentedNumber(windowedPlace, windowedPixels, monitor);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Kalmiseno", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 629, 405, nullptr, nullptr,
                                  instance, nullptr);
    Floor floor;
    theFloor = &floor;
    floor.number = CreateWindowExW(0, L"Static", L"12345678", WS_CHILD | WS_VISIBLE | SS_CENTER,
                                   windowedPlace.left, windowedPlace.top, windowedPlace.width,
                                   windowedPlace.height, window, nullptr, instance, nullptr);
    // The same face as the program's number: the first of its substitutes that the system has.
    // Presenting, both sizes stay realized with the digits' glyphs made before the window shows,
    // as the program keeps its own fonts ready for F5 and Esc.
    ui::win32::FontCache fonts;
    HFONT windowedFont = nullptr;
    HFONT presentingFont = nullptr;
    if (options.mode == bench::Mode::Present || options.mode == bench::Mode::RacePresenting) {
        const ui::LayoutFont numberFont{.face = "Bookman Old Style",
                                        .height = windowedPixels,
                                        .bold = true,
                                        .charset = ui::Charset::EastEurope};
        windowedFont = fonts.get(numberFont, windowedPixels);
        presentingFont = fonts.get(numberFont, presentingPixels);
        for (HFONT font : {windowedFont, presentingFont})
            fonts.makeGlyphs(font, L"0123456789");
    } else {
        const std::wstring face = ui::win32::availableFace("Bookman Old Style", EASTEUROPE_CHARSET);
        windowedFont = CreateFontW(-windowedPixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                   EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    }
    SendMessageW(floor.number, WM_SETFONT, reinterpret_cast<WPARAM>(windowedFont), FALSE);
    const auto showNumber = [&floor](const ui::Rect& place, HFONT font) {
        SetWindowPos(floor.number, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(floor.number, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    };

    RECT windowed{};
    bench::Probe probe(
        options, window,
        [window, &floor] {
            SetTimer(window, tickTimer, 10, nullptr);
            return floor.number;
        },
        [&] {
            // The least way to full screen: no frame, over the whole monitor, and the number at
            // its full-screen place and size.
            GetWindowRect(window, &windowed);
            SetWindowLongW(window, GWL_STYLE,
                           GetWindowLongW(window, GWL_STYLE) & ~WS_OVERLAPPEDWINDOW);
            SetWindowPos(window, HWND_TOP, 0, 0, monitor.width, monitor.height, SWP_FRAMECHANGED);
            showNumber(presentingPlace, presentingFont);
        },
        [&] {
            // And back: the frame and the place it had, and the number as the window shows it.
            SetWindowLongW(window, GWL_STYLE,
                           GetWindowLongW(window, GWL_STYLE) | WS_OVERLAPPEDWINDOW);
            SetWindowPos(window, nullptr, windowed.left, windowed.top,
                         windowed.right - windowed.left, windowed.bottom - windowed.top,
                         SWP_NOZORDER | SWP_FRAMECHANGED);
            showNumber(windowedPlace, windowedFont);
        });
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (presentingFont == nullptr)
        DeleteObject(windowedFont); // the cache frees its own
    return 0;
}
