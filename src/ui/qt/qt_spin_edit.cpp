#include "ui/qt/qt_spin_edit.h"

#include "ui/qt/amount_spin_box.h"
#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

QtSpinEdit::QtSpinEdit(const ControlSpec& spec, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(spec, new AmountSpinBox(spec.minValue, spec.maxValue, spec.increment, &parent)),
      box_(static_cast<AmountSpinBox*>(widget())) {
    applyLayoutRow(*box_, spec, scale);
    box_->setAmountText(QString::number(spec.value));
}

std::string QtSpinEdit::text() const {
    return toUtf8(box_->text());
}

void QtSpinEdit::setText(std::string_view text) {
    box_->setAmountText(toQString(text));
}

} // namespace ui::qt
