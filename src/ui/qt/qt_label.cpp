#include "ui/qt/qt_label.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QEvent>
#include <QLabel>

#include <functional>

namespace ui::qt {

namespace {
// A fixed caption's accelerator mark is not shown ("&&" is one "&"); a label that shows typed
// text keeps every "&" as it is.
QString shownText(std::string_view caption, bool showAccelChar) {
    QString text = toQString(caption);
    if (!showAccelChar)
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}
// Runs an action each time the watched widget is shown.
class OnShow final : public QObject {
public:
    OnShow(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

QtLabel::QtLabel(const ControlSpec& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new QLabel(&parent)), label_(static_cast<QLabel*>(widget())) {
    applyLayoutRow(*label_, row, scale);
    applyLabelColors(*label_, row);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(row.wordWrap);
    // A line that does not fit is cut at the box's edge (or wraps below it), never moved up.
    const Qt::Alignment horizontal =
        row.alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    label_->setAlignment(horizontal | Qt::AlignTop);
    if (row.autoSize) {
        // Sizing a label to its text loads its font; a label not on screen yet is sized when it
        // first shows, so that the pages behind the first cost nothing at start.
        new OnShow(*label_, [this] { fitToText(); });
    }
    setCaption(row.text);
}

void QtLabel::fitToText() {
    if (!sizePending_)
        return;
    label_->adjustSize();
    sizePending_ = false;
}

void QtLabel::setCaption(std::string_view caption) {
    caption_.assign(caption);
    label_->setText(shownText(caption, layoutRow().showAccelChar));
    if (layoutRow().autoSize) {
        sizePending_ = true;
        if (label_->isVisible())
            fitToText();
    }
}

} // namespace ui::qt
