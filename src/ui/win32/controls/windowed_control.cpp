#include "ui/win32/controls/windowed_control.h"

#include "ui/win32/controls/control_host.h"
#include "ui/win32/window/subclass.h"
#include "ui/win32/window/wide_text.h"

#include <utility>
#include <vector>

namespace ui::win32 {

namespace {
// Which control each window belongs to. Kept in the process rather than as a window property:
// under Wine every property read is a round trip to the window server, and the owner is looked
// up for every notification, every paint of a button and every key the dialog keyboard checks.
// A few dozen windows: a plain list searched in order is as quick as a hash and smaller.
std::vector<std::pair<HWND, WindowedControl*>>& owners() {
    static std::vector<std::pair<HWND, WindowedControl*>> list;
    return list;
}
} // namespace

WindowedControl::~WindowedControl() {
    // A window that outlives its control runs its own procedure again, without the control's
    // filter in front of it.
    if (hwnd_ != nullptr)
        unsubclassWindow(hwnd_);
    std::erase_if(owners(), [this](const auto& entry) { return entry.second == this; });
}

WindowedControl* WindowedControl::fromWindow(HWND window) {
    for (const auto& [own, control] : owners()) {
        if (own == window)
            return control;
    }
    return nullptr;
}

HWND WindowedControl::hwnd() const {
    if (hwnd_ == nullptr)
        form().buildControlsOf(row());
    return hwnd_;
}

void WindowedControl::attach(HWND window) {
    if (hwnd_ == nullptr)
        hwnd_ = window;
    owners().emplace_back(window, this);
}

HWND WindowedControl::createWindow(DWORD exStyle, const wchar_t* windowClass, std::string_view text,
                                   DWORD style) {
    return createWindow(exStyle, windowClass, text, style, layoutPlace(form().scale(), POINT{}));
}

HWND WindowedControl::createWindow(DWORD exStyle, const wchar_t* windowClass, std::string_view text,
                                   DWORD style, const RECT& place) {
    const std::wstring caption = widen(text);
    HWND window = CreateWindowExW(
        exStyle | WS_EX_NOPARENTNOTIFY, windowClass, caption.c_str(),
        style | WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top, place.right - place.left,
        place.bottom - place.top, form().parentWindowOf(row()),
        reinterpret_cast<HMENU>(form().controlId(row())), GetModuleHandleW(nullptr), nullptr);
    attach(window);
    notePlace(window, place);
    return window;
}

void WindowedControl::notePlace(HWND window, const RECT& place) {
    (window == partner_ ? partnerPlace_ : hwndPlace_) = place;
}

void WindowedControl::moveTo(HWND window, const RECT& place) {
    RECT& current = window == partner_ ? partnerPlace_ : hwndPlace_;
    if (EqualRect(&current, &place) != FALSE)
        return;
    current = place;
    // The parent's uncovered background is erased when it next paints, not at once: a layout
    // moves every control, and erasing after each move filled the parent's area again and again
    // (on a full-screen window, several screens' worth of pixels for one F5). When the form
    // draws its whole window after the layout, a move asks for no drawing at all.
    const UINT redraw = form().redrawsWholeWindow() ? SWP_NOREDRAW | SWP_NOCOPYBITS : 0U;
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE | redraw);
}

void WindowedControl::place(const LayoutScale& scale, POINT offset) {
    moveTo(hwnd(), layoutPlace(scale, offset));
}

void WindowedControl::setFont(HFONT font, bool redraw) {
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
}

bool WindowedControl::holdsFocus() const {
    HWND focus = GetFocus();
    if (focus == nullptr)
        return false;
    for (HWND own : {hwnd_, partner_}) {
        if (own != nullptr && (focus == own || IsChild(own, focus)))
            return true;
    }
    return false;
}

RECT WindowedControl::screenPlace() const {
    RECT place{};
    GetWindowRect(hwnd(), &place);
    if (partner_ != nullptr) {
        RECT partnerPlace{};
        GetWindowRect(partner_, &partnerPlace);
        UnionRect(&place, &place, &partnerPlace);
    }
    return place;
}

bool WindowedControl::visible() const {
    return (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void WindowedControl::setVisible(bool visible) {
    if (visible == this->visible())
        return;
    const bool hadFocus = !visible && holdsFocus();
    if (visible)
        form().aboutToShow(*this);
    for (HWND own : {hwnd_, partner_}) {
        if (own != nullptr)
            ShowWindow(own, visible ? SW_SHOWNA : SW_HIDE);
    }
    form().childVisibilityChanged(row());
    if (hadFocus)
        form().passFocusOn();
}

bool WindowedControl::enabled() const {
    return IsWindowEnabled(hwnd()) != FALSE;
}

void WindowedControl::setEnabled(bool enabled) {
    (void)hwnd(); // the windows exist from here on
    const bool hadFocus = !enabled && holdsFocus();
    for (HWND own : {hwnd_, partner_}) {
        if (own != nullptr)
            EnableWindow(own, enabled ? TRUE : FALSE);
    }
    if (hadFocus)
        form().passFocusOn();
}

} // namespace ui::win32
