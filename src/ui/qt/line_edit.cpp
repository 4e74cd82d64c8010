#include "ui/qt/line_edit.h"

#include "ui/qt/pasted_text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace ui::qt {

void LineEdit::pasteFrom(int clipboardMode) {
    if (isReadOnly())
        return;
    const auto mode = static_cast<QClipboard::Mode>(clipboardMode);
    const QString line = firstLineOf(QGuiApplication::clipboard()->text(mode));
    QString kept;
    for (const char32_t ch : line.toUcs4()) {
        if (filter_ == nullptr || filter_(ch))
            kept.append(QString::fromUcs4(&ch, 1));
    }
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

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

} // namespace ui::qt
