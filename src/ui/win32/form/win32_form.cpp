#include "ui/win32/form/win32_form.h"

#include "ui/centring.h"

#include "ui/win32/controls/win32_controls.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_pages.h"
#include "ui/win32/window/held_keys.h"
#include "ui/win32/window/wide_text.h"
#include "ui/win32/window/win32_timer.h"
#include "ui/win32/window/window_text.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace ui::win32 {

namespace {
constexpr wchar_t formClass[] = L"KalmisenoForm";
// Control ids start above IDOK and IDCANCEL, which the dialog keys send for Enter and Esc.
constexpr int firstControlId = 100;
constexpr DWORD formStyle = (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) | WS_CLIPCHILDREN;
// Posted to the form once it shows: the fonts and glyphs of presenting are made then, at idle.
constexpr UINT prepareToPresentMessage = WM_APP;

int dpiOf(HWND window) {
    // GetDpiForWindow exists from Windows 10 on; older systems have one dpi for all screens.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr)
        return static_cast<int>(getDpiForWindow(window));
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}
} // namespace

Win32Form::Win32Form(std::span<const LayoutRow> layout)
    : Form(layout.front()), layout_(layout), tree_(layout) {
    registerClass(formClass, CS_HREDRAW | CS_VREDRAW,
                  LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
    const LayoutRow& row = layout.front();
    const std::wstring caption = widen(row.text);
    // Made where it first shows, centred on the whole desktop (all monitors together): one move
    // less on the way to the first frame.
    const Rect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const Rect place = centredOn(desktop, row.rect.width, row.rect.height);
    window_ = createOwnClassWindow(
        0, formClass, caption.c_str(), formStyle, nullptr, 0,
        RECT{place.left, place.top, place.left + place.width, place.top + place.height});
    createControls();
    applyDpi(dpiOf(window_));
}

Win32Form::~Win32Form() {
    if (IsWindow(window_))
        DestroyWindow(window_);
}

bool Win32Form::visible() const {
    return IsWindowVisible(window_) != FALSE;
}

void Win32Form::setVisible(bool visible) {
    if (visible)
        show();
    else
        ShowWindow(window_, SW_HIDE);
}

bool Win32Form::enabled() const {
    return IsWindowEnabled(window_) != FALSE;
}

void Win32Form::setEnabled(bool enabled) {
    EnableWindow(window_, enabled ? TRUE : FALSE);
}

void Win32Form::show() {
    shownOnce_ = true;
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    PostMessageW(window_, prepareToPresentMessage, 0, 0);
}

// --- Building

void Win32Form::createControls() {
    // The dialog keyboard walks siblings in z-order, and a new child window goes to the bottom of
    // its siblings: made in the tree's creation order, the controls need no reordering.
    for (const LayoutRow* ordered : tree_.creationOrder()) {
        auto* control = dynamic_cast<Win32Control*>(createComponent(*this, *ordered));
        if (control != nullptr && !waitsForItsPage(*ordered))
            control->build();
    }
}

PageControl& Win32Form::createPageControl(const LayoutRow& row) {
    return adopt(std::make_unique<Win32PageControl>(row, *this));
}

TabSheet& Win32Form::createTabSheet(const LayoutRow& row) {
    auto& owner = get<Win32PageControl>(row.parent);
    auto& page = adopt(std::make_unique<Win32TabSheet>(row, *this, owner));
    owner.addPage(page);
    return page;
}

Button& Win32Form::createButton(const LayoutRow& row) {
    return adopt(std::make_unique<Win32Button>(row, *this));
}

Label& Win32Form::createLabel(const LayoutRow& row) {
    return adopt(std::make_unique<Win32Label>(row, *this));
}

StaticText& Win32Form::createStaticText(const LayoutRow& row) {
    return adopt(std::make_unique<Win32StaticText>(row, *this));
}

Edit& Win32Form::createEdit(const LayoutRow& row) {
    return adopt(std::make_unique<Win32Edit>(row, *this));
}

SpinEdit& Win32Form::createSpinEdit(const LayoutRow& row) {
    return adopt(std::make_unique<Win32SpinEdit>(row, *this));
}

Timer& Win32Form::createTimer(const LayoutRow& row) {
    return *timers_.emplace_back(
        &adopt(std::make_unique<Win32Timer>(row, window_, static_cast<UINT_PTR>(controlId(row)),
                                            [this](std::string_view text) { showError(text); })));
}

// --- Pages that have not shown yet

bool Win32Form::waitsForItsPage(const LayoutRow& row) const {
    // Only the first page of a page control shows at start; the other pages' controls are built
    // (their windows made, their fonts looked up) when their page first shows: most of the
    // form's windows, and so most of the time to the first frame. A page that holds containers
    // builds all of its controls at start, so that its children keep their tab order.
    const bool leaf = row.kind == ControlKind::Button || row.kind == ControlKind::Label ||
                      row.kind == ControlKind::StaticText || row.kind == ControlKind::Edit ||
                      row.kind == ControlKind::SpinEdit;
    const LayoutRow* page = tree_.pageOf(row);
    if (!leaf || page == nullptr)
        return false;
    const auto firstPage =
        std::find_if(layout_.begin() + 1, layout_.end(), [&](const LayoutRow& r) {
            return r.kind == ControlKind::TabSheet && r.parent == page->parent;
        });
    if (&*firstPage == page)
        return false;
    return std::none_of(layout_.begin() + 1, layout_.end(), [&](const LayoutRow& r) {
        return r.parent == page->name &&
               (r.kind == ControlKind::PageControl || r.kind == ControlKind::TabSheet);
    });
}

void Win32Form::buildControlsOn(const LayoutRow& page) {
    for (const LayoutRow* row : tree_.creationOrder()) {
        if (tree_.pageOf(*row) != &page)
            continue;
        auto* control = dynamic_cast<Win32Control*>(find(row->name));
        if (control == nullptr || control->built())
            continue;
        control->build(); // in its place at the form's scale, as at start
        control->setFont(fonts_->get(fontOf(*row), fontPixels(*row, scale_)), false);
    }
    catchUpWithScale();
}

void Win32Form::buildControlsOf(const LayoutRow& row) {
    if (const LayoutRow* page = tree_.pageOf(row))
        buildControlsOn(*page);
}

HWND Win32Form::parentWindowOf(const LayoutRow& row) const {
    if (row.parent.empty())
        return window_;
    auto* parent = dynamic_cast<WindowedControl*>(find(row.parent));
    return parent != nullptr ? parent->hwnd() : window_;
}

int Win32Form::controlId(const LayoutRow& row) const {
    return firstControlId + static_cast<int>(&row - layout_.data());
}

WindowedControl* Win32Form::windowed(std::string_view name) const {
    return dynamic_cast<WindowedControl*>(find(name));
}

std::vector<Win32Control*> Win32Form::controlsIn(HWND window) const {
    std::vector<Win32Control*> found;
    for (const auto& component : components()) {
        auto* control = dynamic_cast<Win32Control*>(component.get());
        if (control != nullptr && control->built() && parentWindowOf(control->row()) == window)
            found.push_back(control);
    }
    std::ranges::sort(found, {}, [](const Win32Control* c) { return &c->row(); });
    return found;
}

LayoutFont Win32Form::fontOf(const LayoutRow& row) const {
    return tree_.fontOf(row);
}

COLORREF Win32Form::backgroundOf(const LayoutRow& row) const {
    return nativeColor(tree_.backgroundOf(row));
}

// --- The layout scale rule

int Win32Form::fontPixels(const LayoutRow& row, const LayoutScale& scale) const {
    // The form font follows the dpi; fonts of the controls' own follow the measured "0".
    const LayoutFont font = fontOf(row);
    if (!row.font && font == fontOf(layout_.front()))
        return scale.formFontPixels(font.height);
    return scale.fontPixels(font.height);
}

void Win32Form::applyDpi(int dpi) {
    // The layout's own pixels hold at 96 dpi whatever the form font measures; on a screen of
    // another dpi, the height of "0" in the scaled form font decides.
    screenScale_ = LayoutScale{dpi, designTextHeight};
    if (dpi != designDpi) {
        const LayoutFont formFont = fontOf(layout_.front());
        screenScale_.textHeight =
            measureTextHeight(fonts_->get(formFont, screenScale_.formFontPixels(formFont.height)));
    }
    applyScale();
}

void Win32Form::applyScale() {
    if (presenting_) {
        RECT client{};
        GetClientRect(window_, &client);
        scale_ =
            presentingScale(screenScale_, designBox(layout_), Size{client.right, client.bottom});
    } else {
        scale_ = screenScale_;
    }
    // Every control takes its font and place without drawing itself, and the window is drawn
    // once, whole, afterwards: under Wine each control's own request to be drawn again is a round
    // trip to the window server (four for a text that moves and takes a new font).
    redrawingWholeWindow_ = true;
    applyFonts();
    updateScrollBars();
    redrawingWholeWindow_ = false;
    if (shownOnce_)
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// --- Controls not shown (on a page not shown, or hidden): they take the scale when they next
// show. Back and Next are hidden during the draw, and a presenter's F5 and Esc need not move
// and refont what the audience does not see.

bool Win32Form::waitsForItsPageToShow(const LayoutRow& row) const {
    const LayoutRow* page = row.kind == ControlKind::TabSheet ? &row : tree_.pageOf(row);
    for (; page != nullptr; page = tree_.pageOf(*page)) {
        const auto* owner = dynamic_cast<const Win32PageControl*>(find(page->parent));
        if (owner != nullptr && &owner->activePage().layoutRow() != page)
            return true;
    }
    return false;
}

bool Win32Form::waitsToShow(const Win32Control& control) const {
    // A painted text costs no window to move, and a page shows when its page control turns to
    // it (before its window is shown): only the other windowed controls wait while hidden.
    const bool hiddenWindow = control.row().kind != ControlKind::TabSheet &&
                              dynamic_cast<const WindowedControl*>(&control) != nullptr &&
                              !control.visible();
    return hiddenWindow || waitsForItsPageToShow(control.row());
}

bool Win32Form::holdBackUntilShown(Win32Control& control) {
    if (!waitsToShow(control))
        return false;
    if (std::ranges::find(waitingToShow_, &control) == waitingToShow_.end())
        waitingToShow_.push_back(&control);
    return true;
}

void Win32Form::takeScale(Win32Control& control) {
    const LayoutRow& row = control.row();
    // Before it shows: no drawing of its own is needed.
    control.setFont(fonts_->get(fontOf(row), fontPixels(row, scale_)), false);
    control.place(scale_, row.parent.empty() ? scrollOffset_ : POINT{});
}

void Win32Form::catchUpWithScale() {
    std::erase_if(waitingToShow_, [this](Win32Control* control) {
        if (waitsToShow(*control))
            return false;
        takeScale(*control);
        return true;
    });
}

void Win32Form::aboutToShow(Win32Control& control) {
    const auto waiting = std::ranges::find(waitingToShow_, &control);
    if (waiting == waitingToShow_.end() || waitsForItsPageToShow(control.row()))
        return;
    waitingToShow_.erase(waiting);
    takeScale(control);
}

void Win32Form::applyFonts() {
    for (const auto& component : components()) {
        auto* control = dynamic_cast<Win32Control*>(component.get());
        // No control draws itself anew here: applyScale draws the whole window afterwards.
        if (control != nullptr && control->built() && !holdBackUntilShown(*control))
            control->setFont(
                fonts_->get(fontOf(control->row()), fontPixels(control->row(), scale_)), false);
    }
}

void Win32Form::placeControls() {
    for (const auto& component : components()) {
        auto* control = dynamic_cast<Win32Control*>(component.get());
        if (control != nullptr && control->built() && !holdBackUntilShown(*control)) {
            const bool onForm = control->row().parent.empty();
            control->place(scale_, onForm ? scrollOffset_ : POINT{});
        }
    }
}

// --- Message boxes

void Win32Form::modalBox(std::string_view text, UINT flags) {
    HWND focus = GetFocus();
    const std::wstring title = widen(moduleApplicationTitle());
    const IdleRepeatsDroppedInBoxes oneHeldKeyOnePress;
    MessageBoxW(window_, widen(text).c_str(), title.c_str(), flags);
    if (focus != nullptr && IsWindow(focus) && IsChild(window_, focus) && IsWindowVisible(focus) &&
        IsWindowEnabled(focus))
        SetFocus(focus);
}

void Win32Form::showMessage(std::string_view text) {
    modalBox(text, MB_OK);
}

void Win32Form::showError(std::string_view text) {
    modalBox(text, MB_OK | MB_ICONERROR);
}

// --- The window procedure

LRESULT Win32Form::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT routed = 0;
    if (routeToChildren(window, message, wParam, lParam, routed))
        return routed;
    switch (message) {
    case WM_COMMAND:
        return 0; // IDOK and IDCANCEL from Enter and Esc: the window stays
    case DM_GETDEFID:
        // Enter presses the focused button, as a dialog's default push button.
        if (auto* button = dynamic_cast<Win32Button*>(WindowedControl::fromWindow(GetFocus())))
            return MAKELRESULT(controlId(button->row()), DC_HASDEFID);
        return 0;
    case WM_TIMER:
        if (wParam == IdlePointer::timerId) {
            idlePointer_.onTimer();
            return 0;
        }
        for (const Win32Timer* timer : timers_) {
            if (timer->id() == wParam)
                timer->onTimerMessage();
        }
        return 0;
    case WM_SIZE:
        if (!layout_.empty() && !components().empty() && !layoutHeld_)
            updateScrollBars();
        return 0;
    case WM_SETCURSOR:
        if (idlePointer_.keepHidden())
            return TRUE;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0)
            scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        turnWheel(GET_WHEEL_DELTA_WPARAM(wParam),
                  POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DISPLAYCHANGE:
        // A projector plugged in or set to another size: the window covers its monitor anew.
        if (presenting_)
            coverMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DPICHANGED: {
        // The window keeps its outer size; its contents take the new scale. A presenting
        // window keeps covering its monitor.
        applyDpi(HIWORD(wParam));
        if (presenting_) {
            coverMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
            return 0;
        }
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case prepareToPresentMessage:
        prepareToPresent();
        return 0;
    case letGoOfLeftSurfaceMessage:
        leftSurface_.letGo();
        return 0;
    case WM_WINDOWPOSCHANGING:
        // F5's and Esc's moves set a size of their own choosing, the monitor's or the window's
        // own from before, which the system's limits to the tracking sizes leave as it is. Under
        // Wine, asking for those limits is a round of monitor queries, a millisecond of each.
        if (layoutHeld_)
            return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
        if (quitOnDestroy_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace ui::win32
