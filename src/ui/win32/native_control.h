// What every native control of the form shares: its window(s), its layout row, and the hooks
// through which the parent window hands on the notifications meant for it (WM_COMMAND,
// WM_CTLCOLOR*), as SumatraPDF's WinGui routes them to the control's own callback.
#pragma once

#include "ui/controls.h"
#include "ui/win32/gdi_cache.h"

#include <windows.h>

namespace ui::win32 {

class Win32Form;

class NativeControl {
public:
    NativeControl(const ControlSpec& row, Win32Form& form) : row_(row), form_(form) {}
    virtual ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    // The window that takes the focus and the mouse. A control on a page that has not shown yet
    // has no window until then; asking for it creates the page's windows now.
    HWND hwnd() const;
    bool hasWindow() const { return hwnd_ != nullptr; }
    // Creates the control's window(s), once; the form calls it at start or when the control's
    // page first shows. Containers create theirs when they are constructed.
    virtual void createWindows() {}
    const ControlSpec& row() const { return row_; }
    virtual ui::Control& control() = 0;

    // The control a window belongs to, or nullptr for a window of no control of the form.
    static NativeControl* fromWindow(HWND window);

    virtual void onCommand(WORD /*code*/) {}
    // The colours of a static control or a button; nullptr leaves them to the system.
    virtual HBRUSH onControlColor(HDC dc);
    // Moves the control to its layout place at this scale, shifted by the form's scroll offset.
    virtual void place(const LayoutScale& scale, POINT offset);
    // redraw: whether the control paints itself anew at once (not needed before it shows).
    virtual void setFont(HFONT font, bool redraw);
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
    // The layout's rectangle at this scale, shifted by the offset.
    RECT layoutPlace(const LayoutScale& scale, POINT offset) const;
    // Moves the main window or the partner to a place (in its parent's client coordinates)
    // unless it stands there already: the form lays its controls out again on every resize and
    // scroll, and each move is a round trip to the window system and a repaint.
    void moveTo(HWND window, const RECT& place);
    // Where a window of the control was put when it was created.
    void notePlace(HWND window, const RECT& place);
    Win32Form& form() const { return form_; }

    // A second window of the same control (the arrows of a spin box).
    void setPartner(HWND partner) { partner_ = partner; }
    HWND partner() const {
        (void)hwnd();
        return partner_;
    }

    bool shownFlag() const;
    void setShown(bool shown);
    bool enabledFlag() const;
    void setEnabledFlag(bool enabled);

private:
    const ControlSpec& row_;
    Win32Form& form_;
    HWND hwnd_ = nullptr;
    HWND partner_ = nullptr;
    RECT hwndPlace_{};
    RECT partnerPlace_{};
};

// A layout control type implemented on native windows: visibility and enabling are the window's.
template <class Interface> class Native : public Interface, public NativeControl {
public:
    Native(const ControlSpec& row, Win32Form& form) : Interface(row), NativeControl(row, form) {}
    ui::Control& control() override { return *this; }
    bool visible() const override { return shownFlag(); }
    void setVisible(bool visible) override { setShown(visible); }
    bool enabled() const override { return enabledFlag(); }
    void setEnabled(bool enabled) override { setEnabledFlag(enabled); }
};

} // namespace ui::win32
