// The spin box of a prize amount. QSpinBox would refuse what the program accepts while typing
// (signs anywhere, the decimal separators, texts out of range), so this one keeps the text as
// typed and leaves its meaning to the shared spin-box rules.
#pragma once

#include <QAbstractSpinBox>

namespace ui::qt {

class AmountSpinBox final : public QAbstractSpinBox {
public:
    AmountSpinBox(int minValue, int maxValue, int increment, QWidget* parent);

    void setAmountText(const QString& text);
    bool wholeTextSelected() const;
    // Where the up or down arrow sits, in the box's own coordinates.
    QRect arrowRect(bool up) const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    // The box shows the amount that will be drawn once the user leaves it.
    void focusOutEvent(QFocusEvent* event) override;
    // Only the box with the keyboard focus takes the wheel; over any other, the wheel scrolls
    // the window, so that scrolling past an amount never changes it.
    void wheelEvent(QWheelEvent* event) override;

private:
    int minValue_;
    int maxValue_;
    int increment_;
};

} // namespace ui::qt
