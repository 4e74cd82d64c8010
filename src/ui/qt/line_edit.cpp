#include "ui/qt/line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

namespace ui::qt {

QString LineEdit::takenFrom(const QString& text) const {
    return QString::fromStdU32String(takenFromPaste(field_, text.toStdU32String()));
}

void LineEdit::pasteFrom(int clipboardMode) {
    if (isReadOnly())
        return;
    const QString kept =
        takenFrom(QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(clipboardMode)));
    // Nothing to insert leaves the text and its selection alone, as a refused key does.
    if (!kept.isEmpty())
        insert(kept);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // X11 pastes the selection with the middle button.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

namespace {
// The standard menu's Paste. Qt 6.4 names none of the menu's actions (later versions call this
// one "edit-paste"), so it is also known by its text, as Qt translates it.
QAction* pasteActionOf(const QMenu& menu) {
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions()) {
        if (action->objectName() == u"edit-paste" || action->text().section(u'\t', 0, 0) == paste)
            return action;
    }
    return nullptr;
}
} // namespace

void LineEdit::showContextMenu(const QPoint& globalPosition) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* paste = pasteActionOf(*menu)) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->exec(globalPosition);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    showContextMenu(event->globalPos());
}

// The line edit drops what the field takes, where it would have dropped the whole text; a text
// that brings nothing is refused, and the field stays as it was.
void LineEdit::dropEvent(QDropEvent* event) {
    const QString kept =
        event->mimeData()->hasText() ? takenFrom(event->mimeData()->text()) : QString();
    if (kept.isEmpty()) {
        QDragLeaveEvent left; // takes the drop caret away
        QLineEdit::dragLeaveEvent(&left);
        event->ignore();
        return;
    }
    QMimeData taken;
    taken.setText(kept);
    QDropEvent filtered(event->position(), event->possibleActions(), &taken, event->buttons(),
                        event->modifiers(), event->type());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

} // namespace ui::qt
