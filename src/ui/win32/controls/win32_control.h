// How Win32 shows a control of the layout. A layout control (ui::Control, ui::Button, ...) is
// the same on every front end; a Win32Control is what the form asks of it on Windows, whichever
// of the two ways it is shown: a WindowedControl has windows of its own, a PaintedControl is
// drawn by the window it sits on. A Win32 control type is the two at once: Win32Button is a
// ui::Button on a WindowedControl, LayoutControlOn<ui::Button, WindowedControl>.
#pragma once

#include "ui/controls.h"
#include "ui/layout_scale.h"
#include "ui/win32/controls/control_host.h"
#include "ui/win32/window/gdi_cache.h"

#include <windows.h>

namespace ui::win32 {

class Win32Control {
public:
    Win32Control(const LayoutRow& row, ControlHost& form) : row_(row), form_(form) {}
    virtual ~Win32Control() = default;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    const LayoutRow& row() const { return row_; }
    virtual ui::Control& control() = 0;

    // Builds what shows the control, once: the form calls it at start or when the control's page
    // first shows. Containers build themselves when they are constructed.
    virtual void build() {}
    virtual bool built() const = 0;
    // Moves the control to its layout place at this scale, shifted by the form's scroll offset.
    virtual void place(const LayoutScale& scale, POINT offset) = 0;
    // redraw: whether the control shows anew at once (not needed before it shows).
    virtual void setFont(HFONT font, bool redraw) = 0;
    // Whether the control itself is set to show, whether or not its page shows; a hidden control
    // takes no input. The same functions as ui::Control's, so that one override answers both.
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // A disabled control ignores the mouse, the keyboard and its accelerator key.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    // The layout's rectangle at this scale, shifted by the offset.
    RECT layoutPlace(const LayoutScale& scale, POINT offset) const {
        const Rect r = scale.rect(row_.rect);
        const int left = r.left - offset.x;
        const int top = r.top - offset.y;
        return RECT{left, top, left + r.width, top + r.height};
    }
    ControlHost& form() const { return form_; }

private:
    const LayoutRow& row_;
    ControlHost& form_;
};

// A layout control type (ui::Button, ui::Label, ...) on the way Win32 shows it (a WindowedControl
// or a PaintedControl), which keeps its visibility and enabling: each override below answers
// ui::Control and Win32Control at once.
template <class Layout, class Shown> class LayoutControlOn : public Layout, public Shown {
public:
    LayoutControlOn(const LayoutRow& row, ControlHost& form) : Layout(row), Shown(row, form) {}
    ui::Control& control() override { return *this; }
    bool visible() const override { return Shown::visible(); }
    void setVisible(bool visible) override { Shown::setVisible(visible); }
    bool enabled() const override { return Shown::enabled(); }
    void setEnabled(bool enabled) override { Shown::setEnabled(enabled); }
};

} // namespace ui::win32
