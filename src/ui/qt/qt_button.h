// A push button. The "&" in its caption marks the accelerator, which Qt only honours while the
// button is visible and enabled.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

class QPushButton;

namespace ui::qt {

class QtButton final : public WidgetControl<Button> {
public:
    QtButton(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    std::string caption() const override;
    void setCaption(std::string_view caption) override;

private:
    QPushButton* button_;
};

} // namespace ui::qt
