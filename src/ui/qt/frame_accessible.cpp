#include "ui/qt/frame_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui::qt {

namespace {
constexpr const char* readAsFrameProperty = "readAsFrame";

// Qt's interface for any widget, with the role of a window: the name is the window's title, as
// Qt gives it for every top-level widget.
QAccessibleInterface* frameFactory(const QString& /*className*/, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (window == nullptr || !window->isWindow() || !window->property(readAsFrameProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}
} // namespace

void readAsFrame(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(frameFactory);
        return true;
    }();
    (void)installed;
    window.setProperty(readAsFrameProperty, true);
}

} // namespace ui::qt
