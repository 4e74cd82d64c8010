#include "ui/qt/amount_spin_box.h"

#include "ui/qt/key_press.h"
#include "ui/qt/line_edit.h"
#include "ui/qt/qt_text.h"
#include "ui/spin_value.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace ui::qt {

AmountSpinBox::AmountSpinBox(int minValue, int maxValue, int increment, QWidget* parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue), increment_(increment) {
    // A paste keeps the characters the box accepts, as typing them one by one would.
    setLineEdit(new LineEdit(Place::AmountBox, this));
    // A step or a focus change rewrites the text; the keyboard tracks no value of its own.
    setKeyboardTracking(false);
    // Click or Tab: the wheel alone must not put the focus, and with it the wheel, on the box.
    setFocusPolicy(Qt::StrongFocus);
}

void AmountSpinBox::setAmountText(const QString& text) {
    lineEdit()->setText(text);
}

int AmountSpinBox::amount() const {
    return spinValueFromText(toUtf8(lineEdit()->text()), minValue_, maxValue_);
}

void AmountSpinBox::setAmount(int amount) {
    lineEdit()->setText(QString::number(std::clamp(amount, minValue_, maxValue_)));
}

void AmountSpinBox::stepBy(int steps) {
    const bool up = steps > 0;
    std::string text = toUtf8(lineEdit()->text());
    for (int i = 0; i < (up ? steps : -steps); ++i)
        text = std::to_string(steppedSpinValue(text, minValue_, maxValue_, increment_, up));
    lineEdit()->setText(toQString(text));
}

QValidator::State AmountSpinBox::validate(QString& input, int& /*pos*/) const {
    for (const QChar ch : input) {
        if (!spinAcceptsChar(ch.unicode()))
            return QValidator::Invalid; // a refused key leaves the text as it was
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled AmountSpinBox::stepEnabled() const {
    // Stepping clamps to the range, so both arrows always work, as the stored spin edit's do.
    return StepUpEnabled | StepDownEnabled;
}

void AmountSpinBox::keyPressEvent(QKeyEvent* event) {
    const KeyPress press = keyPressOf(*event);
    if (press.key == Key::Up || press.key == Key::Down || press.key == Key::PageUp ||
        press.key == Key::PageDown) {
        if (const int steps = amountStepsOf(press); steps != 0)
            stepBy(steps);
        event->accept(); // taken by the box: it does not go on to scroll the page either
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void AmountSpinBox::contextMenuEvent(QContextMenuEvent* event) {
    static_cast<LineEdit*>(lineEdit())->showContextMenu(event->globalPos());
    event->accept();
}

void AmountSpinBox::focusOutEvent(QFocusEvent* event) {
    lineEdit()->setText(
        toQString(normalizedSpinText(toUtf8(lineEdit()->text()), minValue_, maxValue_)));
    QAbstractSpinBox::focusOutEvent(event);
}

void AmountSpinBox::wheelEvent(QWheelEvent* event) {
    event->ignore(); // on to the parents: the window's wheel rule steps the box or scrolls
}

} // namespace ui::qt
