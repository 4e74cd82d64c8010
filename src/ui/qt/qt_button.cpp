#include "ui/qt/qt_button.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QPushButton>

namespace ui::qt {

QtButton::QtButton(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new QPushButton(toQString(row.text), &parent)),
      button_(static_cast<QPushButton*>(widget())) {
    applyLayoutRow(*button_, row, scale);
    // Enter presses the focused button as it does in a dialog, not only Space.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { fireClick(); });
}

std::string QtButton::caption() const {
    return toUtf8(button_->text());
}

void QtButton::setCaption(std::string_view caption) {
    button_->setText(toQString(caption));
}

} // namespace ui::qt
