#include "ui/qt/client_area.h"

#include <QChildEvent>

namespace ui::qt {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

bool ClientArea::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
    } else if (event->type() == QEvent::Show) {
        fitToVisibleChildren(); // the controls' moves were held back until now
    }
    return QWidget::event(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        fitToVisibleChildren();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ClientArea::fitToVisibleChildren() {
    // childrenRect() leaves hidden children out: Back and Next hidden give a lower area.
    const QRect reach = childrenRect();
    resize(reach.isNull() ? QSize() : QSize(reach.x() + reach.width(), reach.y() + reach.height()));
}

} // namespace ui::qt
