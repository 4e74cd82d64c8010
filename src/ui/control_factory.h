// Which control a layout row asks for, decided once for every front end: each front end makes
// its own type of each kind and keeps it in its form, and the one switch over the kinds lives
// here. A new kind of control then fails to build until every front end can make it.
#pragma once

#include "ui/controls.h"

namespace ui {

class ControlFactory {
public:
    virtual ~ControlFactory() = default;

    // Each makes the control that the row describes, keeps it with the other components of its
    // form and returns it. A row's parent is made before the row.
    virtual PageControl& createPageControl(const LayoutRow& row) = 0;
    // A page is added to its page control (the row's parent), the first one added shown.
    virtual TabSheet& createTabSheet(const LayoutRow& row) = 0;
    virtual Button& createButton(const LayoutRow& row) = 0;
    virtual Label& createLabel(const LayoutRow& row) = 0;
    virtual StaticText& createStaticText(const LayoutRow& row) = 0;
    virtual Edit& createEdit(const LayoutRow& row) = 0;
    virtual SpinEdit& createSpinEdit(const LayoutRow& row) = 0;
    virtual Timer& createTimer(const LayoutRow& row) = 0;
};

// The component of one control row, made by the factory method of its kind; nullptr for the
// form's own row, which the form itself stands for.
Component* createComponent(ControlFactory& factory, const LayoutRow& row);

} // namespace ui
