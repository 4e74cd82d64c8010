// The spin box of a prize amount. QSpinBox would refuse what the program accepts while typing
// (signs anywhere, the decimal separators, texts out of range), so this one keeps the text as
// typed and leaves its meaning to the shared spin-box rules.
//
// A screen reader reads a spin box's value, range and step through Qt's accessibility, which
// takes them from the properties QSpinBox has ("value", "minimum", "maximum", "stepSize").
// QAbstractSpinBox has none of them: without these, the value interface is empty and AT-SPI
// reports 0 whatever the box shows.
#pragma once

#include <QAbstractSpinBox>

namespace ui::qt {

class AmountSpinBox final : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ amount WRITE setAmount)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ increment CONSTANT)

public:
    AmountSpinBox(int minValue, int maxValue, int increment, QWidget* parent);

    void setAmountText(const QString& text);
    // The amount the text stands for, read by the shared rule: the one that will be drawn.
    int amount() const;
    // Shows the amount, brought into the range (an assistive tool may set the value).
    void setAmount(int amount);
    int minimum() const { return minValue_; }
    int maximum() const { return maxValue_; }
    int increment() const { return increment_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    // The keys step as the input policy says: Page Up and Page Down not at all, not ten steps as
    // Qt does, and Ctrl with an arrow not at all, not ten steps either.
    void keyPressEvent(QKeyEvent* event) override;
    // The field's own menu (line_edit.h), whose paste keeps to the rule of every paste.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The box shows the amount that will be drawn once the user leaves it.
    void focusOutEvent(QFocusEvent* event) override;
    // The box leaves the wheel to the window, whose wheel rule (wheel_scrolling.h) steps the
    // box only while it has the keyboard focus, so that scrolling past an amount never changes it.
    void wheelEvent(QWheelEvent* event) override;

private:
    int minValue_;
    int maxValue_;
    int increment_;
};

} // namespace ui::qt
