// A static text: a sunken box of fixed size in which the text wraps at word boundaries.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

namespace ui::qt {

class QtStaticText final : public WidgetControl<StaticText> {
public:
    QtStaticText(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    std::string caption() const override { return std::string(layoutRow().text); }
};

} // namespace ui::qt
