#include "ui/qt/message_box.h"

#include "ui/app_title.h"
#include "ui/qt/accessible_role.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/x11_request_log.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace ui::qt {

QString applicationTitle() {
    return toQString(ui::applicationTitle(toUtf8(QCoreApplication::applicationFilePath())));
}

namespace {
// A box of a line or two, an optional picture and one "OK", laid out by hand as the form is. Qt's
// message box would bring its button box, grid layout and the box class itself, about 140 KiB of
// Qt's code paged in for a box the operator sees once a draw.
//
// The text reads as on Windows, where a message box's text cannot be selected: Ctrl+C copies the
// whole box, title, text and button, in the form Windows gives it. The text is plain and not
// selectable with the mouse: a selectable text makes its label an editor's text control with a
// whole text document behind it.
class PlainMessageBox final : public QDialog {
public:
    PlainMessageBox(QWidget& parent, const QString& text,
                    std::optional<QStyle::StandardPixmap> picture)
        : QDialog(&parent), text_(new QLabel(this)),
          ok_(new QPushButton(QStringLiteral("OK"), this)) {
        setWindowTitle(applicationTitle());
        // Read as Qt reads its message box: an alert, which a screen reader announces with its
        // text when it shows.
        readAs(*this, QAccessible::AlertMessage);
        text_->setTextFormat(Qt::PlainText);
        text_->setTextInteractionFlags(Qt::NoTextInteraction);
        text_->setText(text);
        // The one button is both the default (Enter) and, through the dialog, the escape (Esc).
        ok_->setDefault(true);
        // The button holds the focus from the start, so that Space presses it too, whichever
        // key opened the box.
        ok_->setFocus();
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
        if (picture) {
            picture_ = new QLabel(this);
            const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            picture_->setPixmap(style()->standardIcon(*picture, nullptr, this).pixmap(side, side));
        }
        layOut();
    }

    QString text() const { return text_->text(); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QDialog::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + text() + u'\n' +
                                              rule + ok_->text().remove(u'&') +
                                              QStringLiteral("   \n") + rule);
    }

private:
    // The picture at the left, the text beside it, the button below at the right; margins and
    // spacing as the style lays out a dialog. At least as wide as the title needs.
    void layOut() {
        const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
        const int spacing =
            2 * style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
        const QSize pictureSize = picture_ != nullptr ? picture_->sizeHint() : QSize();
        const QSize textSize = text_->sizeHint();
        const QSize okSize = ok_->sizeHint();
        const int textLeft = margin + (picture_ != nullptr ? pictureSize.width() + spacing : 0);
        const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 50;
        const int width = std::max(
            {textLeft + textSize.width() + margin, 2 * margin + okSize.width(), titleWidth});
        const int top = std::max(pictureSize.height(), textSize.height());
        if (picture_ != nullptr)
            picture_->setGeometry(QRect(QPoint(margin, margin), pictureSize));
        text_->setGeometry(textLeft, margin + (top - textSize.height()) / 2, textSize.width(),
                           textSize.height());
        const int okTop = margin + top + spacing;
        ok_->setGeometry(QRect(QPoint(width - margin - okSize.width(), okTop), okSize));
        setFixedSize(width, okTop + okSize.height() + margin);
    }

    QLabel* text_;
    QLabel* picture_ = nullptr;
    QPushButton* ok_;
};

void showBox(QWidget& parent, const QString& text, std::optional<QStyle::StandardPixmap> picture) {
    PlainMessageBox box(parent, text, picture);
    box.exec();
    // Every box is a new window, which Xlib keeps a record of: the operator sees one at each
    // draw, and the heap must not grow from one draw to the next.
    forgetSettledX11Requests();
}
} // namespace

void showMessageBox(QWidget& parent, const QString& text) {
    showBox(parent, text, std::nullopt);
}

void showErrorBox(QWidget& parent, const QString& text) {
    showBox(parent, text, QStyle::SP_MessageBoxCritical);
}

} // namespace ui::qt
