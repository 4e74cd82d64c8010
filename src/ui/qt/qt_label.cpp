#include "ui/qt/qt_label.h"

#include "ui/accessible_names.h"
#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/shown_text_accessible.h"
#include "ui/qt/text_label.h"

#include <QEvent>
#include <QLabel>

#include <functional>

namespace ui::qt {

namespace {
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

QtLabel::QtLabel(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new TextLabel(&parent)), label_(static_cast<QLabel*>(widget())) {
    applyLayoutRow(*label_, row, scale);
    applyLabelColors(*label_, row);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(row.wordWrap);
    readAsShown(*label_);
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

void QtLabel::applyScale(const LayoutScale& scale) {
    WidgetControl::applyScale(scale);
    if (layoutRow().autoSize) {
        sizePending_ = true;
        if (label_->isVisible())
            fitToText();
    }
}

void QtLabel::setCaption(std::string_view caption) {
    caption_.assign(caption);
    const QString shown = toQString(shownCaption(caption, layoutRow().showAccelChar));
    // Setting a label's text tells a listening screen reader that its name changed, unless the
    // label has an accessible name of its own: that name holds the text last announced. An
    // announced label announces each new text; any other (the racing number, a hundred times a
    // second) keeps the first, and a screen reader that asks reads what is drawn now.
    if (layoutRow().announced || label_->accessibleName().isEmpty())
        label_->setAccessibleName(shown);
    label_->setText(shown);
    if (layoutRow().autoSize) {
        sizePending_ = true;
        if (label_->isVisible())
            fitToText();
    }
}

} // namespace ui::qt
