#include "ui/qt/message_box.h"

#include "ui/app_title.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/x11_request_log.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui::qt {

QString applicationTitle() {
    return toQString(ui::applicationTitle(toUtf8(QCoreApplication::applicationFilePath())));
}

void showMessageBox(QWidget& parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::NoButton, &parent);
    box.setTextFormat(Qt::PlainText);
    // A plain "OK": the standard button would look up an icon in the desktop's theme only for
    // some styles to draw it, and the box shows no picture at all.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // Every box is a new window, which Xlib keeps a record of: the operator sees one at each
    // draw, and the heap must not grow from one draw to the next.
    forgetSettledX11Requests();
}

void showErrorBox(QWidget& parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    forgetSettledX11Requests();
}

} // namespace ui::qt
