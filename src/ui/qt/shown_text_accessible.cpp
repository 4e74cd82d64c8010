/*
 * Gives a screen reader the raw text of marked labels as their name. readAsShown marks a label
 * with a dynamic property and, once per program, installs a factory. Qt asks that factory for an
 * object's interface, and it answers only for labels that carry the mark.
 */
#include "ui/qt/shown_text_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace ui::qt {

namespace {
constexpr const char* readAsShownProperty = "readAsShown";

class ShownTextAccessible final : public QAccessibleWidget {
public:
    explicit ShownTextAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return label_->text();
        return QAccessibleWidget::text(kind);
    }

private:
    QLabel* label_;
};

QAccessibleInterface* shownTextFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // Null passes the object on to Qt's other factories, so an unmarked label keeps Qt's usual
    // interface.
    if (label == nullptr || !label->property(readAsShownProperty).toBool())
        return nullptr;
    return new ShownTextAccessible(label);
}
} // namespace

void readAsShown(QLabel& label) {
    static const bool installed = [] {
        QAccessible::installFactory(shownTextFactory);
        return true;
    }();
    (void)installed;
    label.setProperty(readAsShownProperty, true);
}

} // namespace ui::qt
