#include "ui/qt/qt_static_text.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QLabel>

namespace ui::qt {

QtStaticText::QtStaticText(const ControlSpec& spec, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(spec, new QLabel(&parent)) {
    auto* label = static_cast<QLabel*>(widget());
    applyLayoutRow(*label, spec, scale);
    applyLabelColors(*label, spec);
    if (spec.sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(spec.wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(toQString(spec.text));
}

} // namespace ui::qt
