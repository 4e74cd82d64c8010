#include "ui/qt/text_label.h"

#include "ui/qt/large_glyphs.h"

#include <QPainter>
#include <QStyle>

namespace ui::qt {

void TextLabel::paintEvent(QPaintEvent* event) {
    // On a screen scaled by the toolkit the glyphs' images would be stretched: Qt draws there.
    if (textFormat() != Qt::PlainText || text().isEmpty() || devicePixelRatio() != 1.0 ||
        !drawnAsPaths(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // The text's box as QLabel has it: inside the frame and the margin, and with a frame but no
    // indent of its own, indented by half an "x" on the aligned sides.
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (indent > 0) {
        if ((align & Qt::AlignLeft) != 0)
            box.setLeft(box.left() + indent);
        if ((align & Qt::AlignRight) != 0)
            box.setRight(box.right() - indent);
        if ((align & Qt::AlignTop) != 0)
            box.setTop(box.top() + indent);
        if ((align & Qt::AlignBottom) != 0)
            box.setBottom(box.bottom() - indent);
    }
    // The text colour of the widget's state, as the style draws a label's text.
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const int flags = static_cast<int>(align) | (wordWrap() ? Qt::TextWordWrap : 0);
    drawLargeText(painter, *this, box, flags, text(), font(),
                  palette().color(group, foregroundRole()));
}

} // namespace ui::qt
