#include "ui/qt/message_box.h"

#include "ui/app_title.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/x11_request_log.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>

namespace ui::qt {

QString applicationTitle() {
    return toQString(ui::applicationTitle(toUtf8(QCoreApplication::applicationFilePath())));
}

namespace {
// A box whose text reads as on Windows, where a message box's text cannot be selected: Ctrl+C
// copies the whole box, title, text and buttons, in the form Windows gives it. The text is not
// selectable with the mouse (as the style would have it): a selectable text makes the box's label
// an editor's text control with a whole text document behind it, about 400 KiB of Qt's code
// paged in for one line.
class PlainMessageBox final : public QMessageBox {
public:
    PlainMessageBox(QWidget& parent, const QString& text) : QMessageBox(&parent) {
        setWindowTitle(applicationTitle());
        // Set last, once it is known to be plain and not selectable: a box made with its text
        // has already made the text control.
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setText(text);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QString whole = rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule;
        for (const QAbstractButton* button : buttons())
            whole += button->text().remove(u'&') + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(whole + u'\n' + rule);
    }
};
} // namespace

void showMessageBox(QWidget& parent, const QString& text) {
    PlainMessageBox box(parent, text);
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
    PlainMessageBox box(parent, text);
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    forgetSettledX11Requests();
}

} // namespace ui::qt
