#include "ui/win32/form/win32_pages.h"

#include "ui/win32/controls/control_host.h"

namespace ui::win32 {

namespace {
constexpr wchar_t pageAreaClass[] = L"KalmisenoPageArea";
constexpr wchar_t pageClass[] = L"KalmisenoPage";
// The page sits inside the raised frame with a margin, as in a tab control's display area.
constexpr int pageInset = 4; // at 96 dpi

void registerClasses() {
    static const bool registered = [] {
        OwnClassWindow::registerClass(pageAreaClass, CS_HREDRAW | CS_VREDRAW, nullptr);
        OwnClassWindow::registerClass(pageClass, 0, nullptr);
        return true;
    }();
    (void)registered;
}
} // namespace

// --- Page

Win32TabSheet::Win32TabSheet(const LayoutRow& row, ControlHost& form, Win32PageControl& owner)
    : LayoutControlOn(row, form), owner_(owner) {
    registerClasses();
    // WS_EX_CONTROLPARENT: the dialog keyboard walks into the page's controls.
    const RECT area = owner.pageArea(form.scale());
    HWND page = createOwnClassWindow(WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY, pageClass, L"",
                                     WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                     form.parentWindowOf(row), form.controlId(row), area);
    attach(page);
    notePlace(page, area);
}

void Win32TabSheet::place(const LayoutScale& scale, POINT /*offset*/) {
    moveTo(hwnd(), owner_.pageArea(scale));
}

// --- Page area

Win32PageControl::Win32PageControl(const LayoutRow& row, ControlHost& form)
    : LayoutControlOn(row, form) {
    registerClasses();
    const RECT place = layoutPlace(form.scale(), POINT{});
    HWND area = createOwnClassWindow(WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY, pageAreaClass, L"",
                                     WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                         (row.visible ? WS_VISIBLE : 0U),
                                     form.parentWindowOf(row), form.controlId(row), place);
    attach(area);
    notePlace(area, place);
}

TabSheet& Win32PageControl::activePage() const {
    return *active_;
}

void Win32PageControl::setActivePage(TabSheet& page) {
    auto* next = dynamic_cast<Win32TabSheet*>(&page);
    if (next == nullptr || next == active_)
        return;
    Win32TabSheet* previous = active_;
    const bool focusLeaves = previous != nullptr && previous->holdsFocus();
    active_ = next;
    form().buildControlsOn(next->row());
    ShowWindow(next->hwnd(), SW_SHOWNA);
    if (previous != nullptr)
        ShowWindow(previous->hwnd(), SW_HIDE);
    if (focusLeaves)
        form().passFocusOn();
}

void Win32PageControl::addPage(Win32TabSheet& page) {
    pages_.push_back(&page);
    if (active_ == nullptr) {
        active_ = &page;
        ShowWindow(page.hwnd(), SW_SHOWNA);
    }
}

RECT Win32PageControl::pageArea(const LayoutScale& scale) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int inset = scale.length(pageInset);
    return RECT{inset, inset, client.right - inset, client.bottom - inset};
}

// The pages not shown are placed by the form when they next show.
void Win32PageControl::place(const LayoutScale& scale, POINT offset) {
    WindowedControl::place(scale, offset);
    if (active_ != nullptr)
        active_->place(scale, offset);
}

LRESULT Win32PageControl::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        RECT frame{};
        GetClientRect(window, &frame);
        // The raised frame of a tab control's page area, in the classic controls' plain look:
        // four pixels of edge drawn in one call, where a visual style's pane would load a
        // bitmap and stretch it over the whole area before the first frame.
        DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return ControlParent::handleMessage(window, message, wParam, lParam);
}

} // namespace ui::win32
