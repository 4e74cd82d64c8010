// Widgets that a screen reader reads with a role the program gives them. The program draws some
// of its windows and controls from plain widgets rather than from Qt's classes for them (a main
// window with dock and tool bar layout, a stacked widget with its layout), which would page in
// code the program never uses; alone, a plain widget would read as a mere client area.
#pragma once

#include <QAccessible>

class QWidget;

namespace ui::qt {

// From now on, screen readers read this widget in this role; its name as Qt gives it to any
// widget (a window's title for a window).
void readAs(QWidget& widget, QAccessible::Role role);

} // namespace ui::qt
