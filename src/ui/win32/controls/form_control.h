// What the form asks of each of its controls, whether the control has windows of its own or is
// drawn by the window it sits on: its layout row, building it, its place at the form's scale and
// its font.
#pragma once

#include "ui/controls.h"
#include "ui/layout_scale.h"
#include "ui/win32/controls/control_host.h"
#include "ui/win32/window/gdi_cache.h"

#include <windows.h>

namespace ui::win32 {

class FormControl {
public:
    FormControl(const LayoutRow& row, ControlHost& form) : row_(row), form_(form) {}
    virtual ~FormControl() = default;
    FormControl(const FormControl&) = delete;
    FormControl& operator=(const FormControl&) = delete;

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
    // Whether the control itself is set to show, whether or not its page shows.
    virtual bool shownFlag() const = 0;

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

// A layout control type (ui::Button, ui::Label, ...) made on a base that shows it, a control with
// windows of its own or a text its page draws; the base keeps its visibility and enabling.
template <class Interface, class Base> class ShownBy : public Interface, public Base {
public:
    ShownBy(const LayoutRow& row, ControlHost& form) : Interface(row), Base(row, form) {}
    ui::Control& control() override { return *this; }
    bool visible() const override { return this->shownFlag(); }
    void setVisible(bool visible) override { this->setShown(visible); }
    bool enabled() const override { return this->enabledFlag(); }
    void setEnabled(bool enabled) override { this->setEnabledFlag(enabled); }
};

} // namespace ui::win32
