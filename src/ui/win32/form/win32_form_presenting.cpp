// Presenting on a projector, the Win32 way to full screen: keep the window's placement, drop its
// frame and cover one monitor (the one ui::presentingMonitor picks for the key), then restore
// both. The contents are laid out by the form's one layout function at the presenting scale of
// ui/presenting.h, which also decides what a presenter's keys do.
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/key_press.h"
#include "ui/win32/window/wide_text.h"

#include <vector>

namespace ui::win32 {

namespace {
constexpr wchar_t curtainClass[] = L"KalmisenoCurtain";
// What a windowed top-level window has around its contents: caption, frame, buttons, bars.
constexpr LONG aroundTheContents = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL;

bool isMouseMove(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
}

bool isMouseButtonDown(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

struct Monitors {
    std::vector<HMONITOR> handles;
    std::vector<Rect> areas;
    std::size_t primary = 0;
};

BOOL CALLBACK noteMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    auto& monitors = *reinterpret_cast<Monitors*>(found);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info) == FALSE)
        return TRUE;
    const RECT& area = info.rcMonitor;
    if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0)
        monitors.primary = monitors.handles.size();
    monitors.handles.push_back(monitor);
    monitors.areas.push_back({area.left, area.top, area.right - area.left, area.bottom - area.top});
    return TRUE;
}

// The monitor that the rule picks, among the system's monitors in the system's order.
HMONITOR monitorToCover(HWND window, ShowOn where) {
    Monitors monitors;
    EnumDisplayMonitors(nullptr, nullptr, noteMonitor, reinterpret_cast<LPARAM>(&monitors));
    RECT frame{};
    if (monitors.handles.empty() || GetWindowRect(window, &frame) == FALSE)
        return MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    const Rect windowArea{frame.left, frame.top, frame.right - frame.left,
                          frame.bottom - frame.top};
    return monitors.handles[presentingMonitor(where, windowArea, monitors.areas, monitors.primary)];
}

// The black screen: a child window over all the others, which clip themselves against it
// (WS_CLIPSIBLINGS), so that nothing the window draws underneath shows through.
HWND makeCurtain(HWND parent) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = curtainClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return CreateWindowExW(WS_EX_NOPARENTNOTIFY, curtainClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0,
                           0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}
} // namespace

// --- Full screen and back

void Win32Form::prepareToPresent() {
    if (presenting_)
        return;
    leftSurface_.prepare(window_);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitorToCover(window_, ShowOn::Projector), &info) == FALSE)
        return;
    const RECT& area = info.rcMonitor;
    const LayoutScale scale = presentingScale(screenScale_, designBox(layout_),
                                              Size{area.right - area.left, area.bottom - area.top});
    for (const LayoutRow& row : layout_.subspan(1)) {
        if (row.kind == ControlKind::Timer)
            continue;
        HFONT font = fonts_->get(fontOf(row), fontPixels(row, scale));
        // The digits too: the amounts and the racing number are made of them.
        fonts_->makeGlyphs(font, widen(row.text) + L"0123456789");
    }
}

void Win32Form::startPresenting(ShowOn where) {
    if (presenting_)
        return;
    HMONITOR monitor = monitorToCover(window_, where);
    windowedPlacement_.length = sizeof windowedPlacement_;
    if (GetWindowPlacement(window_, &windowedPlacement_) == FALSE ||
        GetWindowRect(window_, &windowedRect_) == FALSE)
        return;
    windowedStyle_ = GetWindowLongW(window_, GWL_STYLE);
    windowedScroll_ = scrollOffset_;
    presenting_ = true;
    SetWindowLongW(window_, GWL_STYLE, windowedStyle_ & ~aroundTheContents);
    leftSurface_.holdCurrent();
    coverMonitor(monitor);
    idlePointer_.start(window_);
    drawAtTheNewSize();
}

void Win32Form::stopPresenting() {
    if (!presenting_)
        return;
    showBlack(false);
    idlePointer_.stop();
    presenting_ = false;
    layoutHeld_ = true;
    // The bars come back as the contents need them, laid out below.
    SetWindowLongW(window_, GWL_STYLE, windowedStyle_ & ~(WS_HSCROLL | WS_VSCROLL));
    // Erased once, when the window paints at its new size and scale, not at the old scale first.
    constexpr UINT keepOrderAndFocus =
        SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;
    leftSurface_.holdCurrent();
    if (windowedPlacement_.showCmd == SW_SHOWNORMAL) {
        // The frame, the place and the size back in one move: the placement and then the frame
        // were two, and each had the window laid out and drawn anew.
        const RECT& r = windowedRect_;
        SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     keepOrderAndFocus | SWP_FRAMECHANGED);
    } else {
        SetWindowPlacement(window_, &windowedPlacement_);
        SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | keepOrderAndFocus | SWP_FRAMECHANGED);
    }
    layoutHeld_ = false;
    applyScale();
    // Scrolled as it was (as far as the contents now reach, if the page turned meanwhile).
    SetScrollPos(window_, SB_HORZ, windowedScroll_.x, TRUE);
    SetScrollPos(window_, SB_VERT, windowedScroll_.y, TRUE);
    followScrollBars();
    drawAtTheNewSize();
}

void Win32Form::drawAtTheNewSize() {
    // The window and its controls, drawn before the loop takes the next message: under Wine each
    // window's paint taken from the loop is a round trip to the server more.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Posted, so that it comes once the key that asked for the new size is handled.
    PostMessageW(window_, letGoOfLeftSurfaceMessage, 0, 0);
}

void Win32Form::coverMonitor(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& area = info.rcMonitor;
    // One layout, at the new scale, once the window has its new size; nothing of what the window
    // showed before is kept, since all of it is laid out and drawn anew.
    layoutHeld_ = true;
    // Erased once, when the window paints at the new scale, not first with the old layout on it.
    SetWindowPos(window_, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top,
                 SWP_NOOWNERZORDER | SWP_FRAMECHANGED | SWP_NOCOPYBITS | SWP_DEFERERASE);
    layoutHeld_ = false;
    if (blackScreen_)
        showBlack(true); // over the whole window again
    applyScale();
}

POINT Win32Form::centringOffset() const {
    RECT client{};
    GetClientRect(window_, &client);
    // What shows of the form stands centred: the pages' frame, and Back and Next while they show.
    const IsShown shown = [this](std::string_view name) {
        const WindowedControl* control = windowed(name);
        return control != nullptr && control->hasWindow() && control->visible();
    };
    const Rect contents =
        presentedContents(scale_, designBox(layout_, shown), Size{client.right, client.bottom});
    // The offset is subtracted from each place, as a scroll position is.
    return POINT{-contents.left, -contents.top};
}

// --- A presenter's keys and clicks

PresenterState Win32Form::presenterState() const {
    return PresenterState{presenting_, blackScreen_, onAudiencePage(*this, layout_)};
}

bool Win32Form::presenterInput(const MSG& message) {
    if (isMouseMove(message.message)) {
        idlePointer_.onMouseMove(message.pt);
        return false;
    }
    const bool keyUp = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (keyUp && message.wParam == presenterKeyDown_) {
        // The release of a key that was the presenter's: the dialog keyboard would bring the
        // focused control into view, scrolling a window just brought back.
        presenterKeyDown_ = 0;
        return true;
    }
    PresenterAction action = PresenterAction::PassOn;
    if (isMouseButtonDown(message.message))
        action = presenterClick(presenterState());
    else if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
        action = presenterActionOf(keyPressOf(message), presenterState());
    if (action == PresenterAction::PassOn)
        return false;
    if (!isMouseButtonDown(message.message))
        presenterKeyDown_ = message.wParam;
    carryOut(action, *this, *this, layout_);
    return true;
}

void Win32Form::showBlack(bool black) {
    blackScreen_ = black;
    if (!black) {
        if (curtain_ != nullptr)
            ShowWindow(curtain_, SW_HIDE);
        return;
    }
    if (curtain_ == nullptr)
        curtain_ = makeCurtain(window_);
    RECT client{};
    GetClientRect(window_, &client);
    SetWindowPos(curtain_, HWND_TOP, 0, 0, client.right, client.bottom,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

} // namespace ui::win32
