// A label: opaque, one line or word-wrapped, its text at the top of its box.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

class QLabel;

namespace ui::qt {

class QtLabel final : public WidgetControl<Label> {
public:
    QtLabel(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;
    // A label sized to its text is sized again in its new font.
    void applyScale(const LayoutScale& scale) override;

private:
    void fitToText();

    QLabel* label_;
    std::string caption_;
    bool sizePending_ = false;
};

} // namespace ui::qt
