// The page area without tabs: a framed child window that shows one page at a time. It draws
// no tab strip at all, so no page can be picked but through Next and Back.
#pragma once

#include "ui/win32/controls/control_parent.h"
#include "ui/win32/controls/windowed_control.h"

#include <vector>

namespace ui::win32 {

class Win32PageControl;

class Win32TabSheet final : public LayoutControlOn<ui::TabSheet, WindowedControl>,
                            public ControlParent {
public:
    Win32TabSheet(const LayoutRow& row, ControlHost& form, Win32PageControl& owner);
    void place(const LayoutScale& scale, POINT offset) override;

private:
    Win32PageControl& owner_;
};

class Win32PageControl final : public LayoutControlOn<ui::PageControl, WindowedControl>,
                               public ControlParent {
public:
    Win32PageControl(const LayoutRow& row, ControlHost& form);

    TabSheet& activePage() const override;
    void setActivePage(TabSheet& page) override;
    // The first page added is the one shown.
    void addPage(Win32TabSheet& page);
    // Where the pages sit inside the frame, in the page control's client coordinates.
    RECT pageArea(const LayoutScale& scale) const;
    void place(const LayoutScale& scale, POINT offset) override;

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    std::vector<Win32TabSheet*> pages_;
    Win32TabSheet* active_ = nullptr;
};

} // namespace ui::win32
