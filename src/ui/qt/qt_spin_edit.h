// A spin box of an amount: an edit with up and down arrows, a range and a step.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

namespace ui::qt {

class AmountSpinBox;

class QtSpinEdit final : public WidgetControl<SpinEdit> {
public:
    QtSpinEdit(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    std::string text() const override;
    void setText(std::string_view text) override;
    AmountSpinBox& spinBox() const { return *box_; }

private:
    AmountSpinBox* box_;
};

} // namespace ui::qt
