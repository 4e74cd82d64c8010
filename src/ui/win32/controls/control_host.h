// What the controls ask of the window that holds them all (the form): where each one goes, its
// id, font and colours, building the controls of a page when it first shows, and telling it when
// a control shows, hides or gives up the focus. The controls see their form through this alone,
// so that they need nothing of the form's own workings; the form answers it.
#pragma once

#include "ui/layout_row.h"
#include "ui/layout_scale.h"

#include <windows.h>

#include <vector>

namespace ui::win32 {

class Win32Control;

class ControlHost {
public:
    ControlHost();
    virtual ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // The host whose top-level window holds the window (or is it), or nullptr.
    static ControlHost* ofWindow(HWND window);
    // The host's top-level window; nullptr until it is made.
    virtual HWND window() const = 0;
    // The built controls whose window, or whose drawing, is on this window, in the layout's order.
    virtual std::vector<Win32Control*> controlsIn(HWND window) const = 0;

    virtual const LayoutScale& scale() const = 0;
    virtual HWND parentWindowOf(const LayoutRow& row) const = 0;
    virtual int controlId(const LayoutRow& row) const = 0;
    virtual LayoutFont fontOf(const LayoutRow& row) const = 0;
    virtual COLORREF backgroundOf(const LayoutRow& row) const = 0;
    virtual HBRUSH brush(COLORREF color) = 0;
    // The focused control became hidden or disabled: the focus passes on, as in a dialog.
    virtual void passFocusOn() = 0;
    // Builds the controls on a page that has not shown yet (on the page that holds the control,
    // for the second).
    virtual void buildControlsOn(const LayoutRow& page) = 0;
    virtual void buildControlsOf(const LayoutRow& row) = 0;
    virtual void childVisibilityChanged(const LayoutRow& row) = 0;
    // A hidden control is about to show: one that waited, hidden, while the form took another
    // scale takes the form's font and place now, before it is drawn.
    virtual void aboutToShow(Win32Control& control) = 0;
    // While the form lays out all of its controls anew, it draws its whole window once when it is
    // done: a control that moves or takes another font need not ask to be drawn again itself.
    virtual bool redrawsWholeWindow() const = 0;
};

} // namespace ui::win32
