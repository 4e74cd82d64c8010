// The form's scrolling: bars when the client area is smaller than the visible controls reach.
#include "ui/win32/controls/win32_control.h"
#include "ui/win32/controls/win32_controls.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace ui::win32 {

namespace {
constexpr int scrollLine = 16; // pixels at 96 dpi
}

SIZE Win32Form::contentExtent() const {
    SIZE extent{};
    for (const auto& component : components()) {
        auto* control = dynamic_cast<Win32Control*>(component.get());
        if (control == nullptr || !control->row().parent.empty() || !control->visible())
            continue;
        const Rect& r = control->row().rect;
        extent.cx = std::max(extent.cx, static_cast<LONG>(scale_.length(r.left + r.width)));
        extent.cy = std::max(extent.cy, static_cast<LONG>(scale_.length(r.top + r.height)));
    }
    return extent;
}

void Win32Form::updateScrollBars() {
    if (updatingScrollBars_)
        return;
    if (presenting_) {
        // Everything fits the monitor, centred: no bars (the windowed position is kept apart).
        SCROLLINFO none{};
        none.cbSize = sizeof none;
        none.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        none.nPage = 1; // a page larger than the empty range hides the bar
        SetScrollInfo(window_, SB_HORZ, &none, FALSE);
        SetScrollInfo(window_, SB_VERT, &none, FALSE);
        scrollOffset_ = centringOffset();
        placeControls();
        return;
    }
    updatingScrollBars_ = true;
    const SIZE extent = contentExtent();
    // The client area as it would be without bars; a bar that comes takes room from the other
    // direction, which may call for the other bar too.
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    RECT client{};
    GetClientRect(window_, &client);
    const int width = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int height = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    bool horizontal = extent.cx > width;
    bool vertical = extent.cy > height;
    vertical = vertical || (horizontal && extent.cy > height - barHeight);
    horizontal = horizontal || (vertical && extent.cx > width - barWidth);
    const int pageWidth = width - (vertical ? barWidth : 0);
    const int pageHeight = height - (horizontal ? barHeight : 0);

    for (const auto& [bar, reach, page] :
         {std::tuple{SB_HORZ, static_cast<int>(extent.cx), pageWidth},
          std::tuple{SB_VERT, static_cast<int>(extent.cy), pageHeight}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // A page as large as the reach hides the bar.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = reach - 1;
        info.nPage = static_cast<UINT>(std::max(0, page));
        info.nPos = std::clamp(GetScrollPos(window_, bar), 0, std::max(0, reach - page));
        SetScrollInfo(window_, bar, &info, TRUE);
    }
    updatingScrollBars_ = false;
    followScrollBars();
}

void Win32Form::scroll(int bar, WORD request) {
    if (presenting_)
        return; // everything shows
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = scale_.length(scrollLine);
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    SetScrollPos(window_, bar, std::clamp(position, 0, std::max(0, info.nMax - page + 1)), TRUE);
    followScrollBars();
}

void Win32Form::turnWheel(int delta, POINT screen) {
    // The amount box under the pointer, by its edit or its arrows; its edit holds the focus.
    auto* spin = dynamic_cast<Win32SpinEdit*>(WindowedControl::fromWindow(WindowFromPoint(screen)));
    const bool focusedBox = spin != nullptr && GetFocus() == spin->hwnd();
    UINT lines = 3; // the system's default, kept if the setting cannot be read
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int linesPerNotch =
        lines == WHEEL_PAGESCROLL ? wheelScrollsPages : static_cast<int>(std::min(lines, 100U));
    const WheelAction action = wheelRule_.turn(delta, focusedBox ? spin : nullptr, linesPerNotch);
    const bool up = action.count > 0;
    for (int i = 0; i < std::abs(action.count); ++i) {
        switch (action.kind) {
        case WheelAction::Kind::StepAmount:
            spin->step(up);
            break;
        case WheelAction::Kind::ScrollLines:
            scroll(SB_VERT, up ? SB_LINEUP : SB_LINEDOWN);
            break;
        case WheelAction::Kind::ScrollPages:
            scroll(SB_VERT, up ? SB_PAGEUP : SB_PAGEDOWN);
            break;
        case WheelAction::Kind::Nothing:
            break;
        }
    }
}

void Win32Form::bringIntoView(HWND focus) {
    // The whole control: a spin box's edit together with its arrows.
    const WindowedControl* control = WindowedControl::fromWindow(focus);
    HWND shown = control != nullptr ? control->hwnd() : focus;
    if (presenting_ || shown == nullptr || shown == window_ || !IsChild(window_, shown))
        return;
    RECT place{};
    GetWindowRect(shown, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    RECT client{};
    GetClientRect(window_, &client);
    // How far to scroll so that the control shows; its top-left corner wins when the control is
    // larger than the window.
    const auto shiftFor = [](LONG low, LONG high, LONG size) {
        if (low < 0)
            return static_cast<int>(low);
        return high > size ? static_cast<int>(std::min(high - size, low)) : 0;
    };
    const int shifts[]{shiftFor(place.left, place.right, client.right),
                       shiftFor(place.top, place.bottom, client.bottom)};
    if (shifts[0] == 0 && shifts[1] == 0)
        return;
    // The system keeps each position within its bar's range.
    SetScrollPos(window_, SB_HORZ, GetScrollPos(window_, SB_HORZ) + shifts[0], TRUE);
    SetScrollPos(window_, SB_VERT, GetScrollPos(window_, SB_VERT) + shifts[1], TRUE);
    followScrollBars();
}

void Win32Form::followScrollBars() {
    scrollOffset_ = POINT{GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
    placeControls();
}

void Win32Form::childVisibilityChanged(const LayoutRow& row) {
    if (row.parent.empty())
        updateScrollBars(); // Back and Next reach lower than the page area
}

} // namespace ui::win32
