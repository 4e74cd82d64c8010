/*
 * Shows a fixed text in a label whose look and content are set once, in the constructor, from the
 * layout row.
 */
#include "ui/qt/qt_static_text.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/shown_text_accessible.h"
#include "ui/qt/text_label.h"

#include <QLabel>

namespace ui::qt {

QtStaticText::QtStaticText(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new TextLabel(&parent)) {
    auto* label = static_cast<QLabel*>(widget());
    applyLayoutRow(*label, row, scale);
    applyLabelColors(*label, row);
    if (row.sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    // Qt's default format guesses from the text, so markup in it would be drawn as formatting
    // instead of as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(row.wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(toQString(row.text));
    readAsShown(*label);
}

} // namespace ui::qt
