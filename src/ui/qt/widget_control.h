// What every Qt control shares: the widget that shows it, and Visible and Enabled kept by it.
#pragma once

#include "ui/controls.h"
#include "ui/layout_scale.h"
#include "ui/qt/control_setup.h"

#include <QWidget>

namespace ui::qt {

// Lets the form reach the widget of any of its controls without knowing the control's type.
class WidgetHolder {
public:
    virtual ~WidgetHolder() = default;
    virtual QWidget* widget() const = 0;
    // Places and sizes the widget, and sets its own font, from its row at another scale.
    virtual void applyScale(const LayoutScale& scale) = 0;
};

template <class Base> class WidgetControl : public Base, public WidgetHolder {
public:
    // The widget belongs to its parent widget; the control only refers to it.
    WidgetControl(const LayoutRow& row, QWidget* widget) : Base(row), widget_(widget) {}

    QWidget* widget() const override { return widget_; }
    void applyScale(const LayoutScale& scale) override {
        applyPlaceAndFont(*widget_, this->layoutRow(), scale);
    }
    // Visible is the control's own setting; whether it is on screen also depends on its parents.
    bool visible() const override { return !widget_->isHidden(); }
    void setVisible(bool visible) override { widget_->setVisible(visible); }
    bool enabled() const override { return widget_->isEnabled(); }
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }

private:
    QWidget* widget_;
};

} // namespace ui::qt
