// The program's two boxes, both modal over the main window and titled with the application
// title formed from the executable's name.
#pragma once

class QString;
class QWidget;

namespace ui::qt {

// The title that the boxes carry: formed from the running executable's file name.
QString applicationTitle();

// The message: no icon, one "OK" that is both the default and the escape button. Returns when
// the user dismisses it.
void showMessageBox(QWidget& parent, const QString& text);

// An error the platform reports: the system's error icon and one "OK".
void showErrorBox(QWidget& parent, const QString& text);

} // namespace ui::qt
