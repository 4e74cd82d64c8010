// A one-line edit box that takes a pasted or dropped text by the input policy's rule
// (ui/input_policy.h), by every path: keys, the context menu, the middle button, a drop. Qt's own
// line edit would keep a tab, everything after a line break, or (in an amount) empty the box.
#pragma once

#include "ui/input_policy.h"

#include <QLineEdit>

namespace ui::qt {

class LineEdit final : public QLineEdit {
public:
    // field: a name or town (TextField) or an amount box's text (AmountBox).
    LineEdit(Place field, QWidget* parent, const QString& text = {})
        : QLineEdit(text, parent), field_(field) {}

    // The field's own context menu at a point of the screen, its paste by the rule. The amount
    // box shows it too: Qt's spin box would paste through its own menu past the rule.
    void showContextMenu(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the field takes of the text; empty when nothing.
    QString takenFrom(const QString& text) const;
    void pasteFrom(int clipboardMode);

    Place field_;
};

} // namespace ui::qt
