#include "ui/qt/qt_edit.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/line_edit.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

QtEdit::QtEdit(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new LineEdit(Place::TextField, &parent, toQString(row.text))),
      edit_(static_cast<QLineEdit*>(widget())) {
    applyLayoutRow(*edit_, row, scale);
    // QString counts UTF-16 units, so a letter beyond the BMP takes two of the limit.
    if (row.maxLength > 0)
        edit_->setMaxLength(row.maxLength);
}

std::string QtEdit::text() const {
    return toUtf8(edit_->text());
}

void QtEdit::setText(std::string_view text) {
    edit_->setText(toQString(text));
}

} // namespace ui::qt
