#include "ui/qt/qt_button.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui::qt {

namespace {
// A key held down on a button presses it once. Qt repeats a held Enter as further presses, which
// on Draw would start and stop the draw again and again in front of the audience.
class IgnoreHeldKeys final : public QObject {
public:
    explicit IgnoreHeldKeys(QObject& button) : QObject(&button) { button.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pressesButton = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Space;
        return pressesButton && key->isAutoRepeat();
    }
};
} // namespace

QtButton::QtButton(const ControlSpec& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new QPushButton(toQString(row.text), &parent)),
      button_(static_cast<QPushButton*>(widget())) {
    applyLayoutRow(*button_, row, scale);
    // Enter presses the focused button as it does in a dialog, not only Space.
    button_->setAutoDefault(true);
    new IgnoreHeldKeys(*button_);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { fireClick(); });
}

std::string QtButton::caption() const {
    return toUtf8(button_->text());
}

void QtButton::setCaption(std::string_view caption) {
    button_->setText(toQString(caption));
}

} // namespace ui::qt
