// What every control with windows of its own shares: its window(s), their places, and the hooks
// through which the parent window hands on the notifications meant for it (WM_COMMAND,
// WM_CTLCOLORBTN), as SumatraPDF's WinGui routes them to the control's own callback.
#pragma once

#include "ui/win32/controls/win32_control.h"

namespace ui::win32 {

class WindowedControl : public Win32Control {
public:
    using Win32Control::Win32Control;
    ~WindowedControl() override;

    // The window that takes the focus and the mouse. A control on a page that has not shown yet
    // has no window until then; asking for it builds the page's controls now.
    HWND hwnd() const;
    bool hasWindow() const { return hwnd_ != nullptr; }
    bool built() const override { return hasWindow(); }

    // The control a window belongs to, or nullptr for a window of no control of the form.
    static WindowedControl* fromWindow(HWND window);

    virtual void onCommand(WORD /*code*/) {}
    // The colours of a button; nullptr leaves them to the system.
    virtual HBRUSH onControlColor(HDC /*dc*/) { return nullptr; }
    void place(const LayoutScale& scale, POINT offset) override;
    void setFont(HFONT font, bool redraw) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    // Where the control's windows stand together, in screen coordinates.
    RECT screenPlace() const;
    // Whether the keyboard focus is in one of the control's windows or their children.
    bool holdsFocus() const;

protected:
    // Creates the control's main window under its parent's, with the layout's id, at its place
    // in the layout as the form is scaled now.
    HWND createWindow(DWORD exStyle, const wchar_t* windowClass, std::string_view text,
                      DWORD style);
    // The same at a place of the control's choosing.
    HWND createWindow(DWORD exStyle, const wchar_t* windowClass, std::string_view text, DWORD style,
                      const RECT& place);
    void attach(HWND window);
    // Moves the main window or the partner to a place (in its parent's client coordinates)
    // unless it stands there already: the form lays its controls out again on every resize and
    // scroll, and each move is a round trip to the window system and a repaint.
    void moveTo(HWND window, const RECT& place);
    // Where a window of the control was put when it was created.
    void notePlace(HWND window, const RECT& place);

    // A second window of the same control (the arrows of a spin box).
    void setPartner(HWND partner) { partner_ = partner; }
    HWND partner() const {
        (void)hwnd();
        return partner_;
    }

private:
    HWND hwnd_ = nullptr;
    HWND partner_ = nullptr;
    RECT hwndPlace_{};
    RECT partnerPlace_{};
};

} // namespace ui::win32
