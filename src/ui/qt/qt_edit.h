// A one-line edit box with a length limit counted in UTF-16 units, as the core counts it.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

class QLineEdit;

namespace ui::qt {

class QtEdit final : public WidgetControl<Edit> {
public:
    QtEdit(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    std::string text() const override;
    void setText(std::string_view text) override;
    QLineEdit& lineEdit() const { return *edit_; }

private:
    QLineEdit* edit_;
};

} // namespace ui::qt
