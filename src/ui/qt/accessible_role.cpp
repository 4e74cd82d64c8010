/*
 * Keeps the role as a dynamic property on the widget, from which a factory registered with Qt
 * builds the accessible interface on request.
 */
#include "ui/qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui::qt {

namespace {
constexpr const char* roleProperty = "accessibleRole";

QAccessibleInterface* roleFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    // Widgets never given a role are declined, which leaves them to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}
} // namespace

void readAs(QWidget& widget, QAccessible::Role role) {
    // The static's initialiser runs once, so repeated calls register one factory.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    widget.setProperty(roleProperty, static_cast<int>(role));
}

} // namespace ui::qt
