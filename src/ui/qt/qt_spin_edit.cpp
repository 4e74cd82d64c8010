#include "ui/qt/qt_spin_edit.h"

#include "ui/qt/amount_spin_box.h"
#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QLineEdit>

namespace ui::qt {

QtSpinEdit::QtSpinEdit(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new AmountSpinBox(row.minValue, row.maxValue, row.increment, &parent)),
      box_(static_cast<AmountSpinBox*>(widget())) {
    applyLayoutRow(*box_, row, scale);
    // A screen reader that points at the box finds its text field, which fills it: named as
    // the box, it reads the amount's name there too.
    if (auto* edit = box_->findChild<QLineEdit*>())
        edit->setAccessibleName(box_->accessibleName());
    box_->setAmountText(QString::number(row.value));
}

std::string QtSpinEdit::text() const {
    return toUtf8(box_->text());
}

void QtSpinEdit::setText(std::string_view text) {
    box_->setAmountText(toQString(text));
}

} // namespace ui::qt
