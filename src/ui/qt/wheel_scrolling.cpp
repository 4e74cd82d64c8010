#include "ui/qt/wheel_scrolling.h"

#include "ui/qt/amount_spin_box.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui::qt {

namespace {
// The amount box that holds the widget, if any (the pointer may be over the box's own edit).
AmountSpinBox* amountBoxOf(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* box = qobject_cast<AmountSpinBox*>(widget))
            return box;
    }
    return nullptr;
}
} // namespace

WheelScrolling::WheelScrolling(QScrollArea& area) : QObject(&area), area_(area) {
    area.viewport()->installEventFilter(this);
}

bool WheelScrolling::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != area_.viewport())
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (delta == 0)
        return false; // a sideways wheel scrolls sideways, as Qt does it
    QWidget* contents = area_.widget();
    AmountSpinBox* box = amountBoxOf(
        contents->childAt(contents->mapFrom(area_.viewport(), wheel->position().toPoint())));
    const bool focusedBox = box != nullptr && box->hasFocus();
    const WheelAction action =
        rule_.turn(delta, focusedBox ? box : nullptr, QApplication::wheelScrollLines());
    QScrollBar* bar = area_.verticalScrollBar();
    switch (action.kind) {
    case WheelAction::Kind::StepAmount:
        box->stepBy(action.count);
        break;
    case WheelAction::Kind::ScrollLines:
        bar->setValue(bar->value() - action.count * bar->singleStep());
        break;
    case WheelAction::Kind::ScrollPages:
        bar->setValue(bar->value() - action.count * bar->pageStep());
        break;
    case WheelAction::Kind::Nothing:
        break;
    }
    return true; // a part of a notch waits in the rule, not in Qt's scroll bar
}

} // namespace ui::qt
