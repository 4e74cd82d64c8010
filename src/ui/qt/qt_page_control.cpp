#include "ui/qt/qt_page_control.h"

#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QStackedWidget>

#include <algorithm>

namespace ui::qt {

namespace {
// The page area lies inside a raised frame of 2 pixels, as a tab control without tabs draws it.
constexpr int frameWidth = 2;
} // namespace

QtPageControl::QtPageControl(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new QStackedWidget(&parent)),
      stack_(static_cast<QStackedWidget*>(widget())) {
    applyLayoutRow(*stack_, row, scale);
    stack_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    stack_->setLineWidth(frameWidth);
}

TabSheet& QtPageControl::activePage() const {
    QWidget* current = stack_->currentWidget();
    const auto found = std::find_if(pages_.begin(), pages_.end(), [current](QtTabSheet* page) {
        return page->widget() == current;
    });
    return **found;
}

void QtPageControl::setActivePage(TabSheet& page) {
    auto& sheet = dynamic_cast<QtTabSheet&>(page);
    if (stack_->currentWidget() == sheet.widget())
        return;
    sheet.aboutToShow(); // its scale before its first frame
    stack_->setCurrentWidget(sheet.widget());
}

QWidget& QtPageControl::addPage(QtTabSheet& sheet, std::string_view name) {
    auto* page = new QWidget(stack_);
    page->setObjectName(toQString(name));
    stack_->addWidget(page);
    pages_.push_back(&sheet);
    return *page;
}

QtTabSheet::QtTabSheet(const LayoutRow& row, QtPageControl& pages, Rescale rescale)
    : WidgetControl(row, &pages.addPage(*this, row.name)), pages_(pages),
      rescale_(std::move(rescale)) {}

bool QtTabSheet::current() const {
    return pages_.widget() != nullptr &&
           static_cast<const QStackedWidget*>(pages_.widget())->currentWidget() == widget();
}

void QtTabSheet::applyScale(const LayoutScale& scale) {
    if (current()) {
        pendingScale_.reset();
        rescale_(scale);
    } else {
        pendingScale_ = scale;
    }
}

void QtTabSheet::aboutToShow() {
    if (!pendingScale_)
        return;
    const LayoutScale scale = *pendingScale_;
    pendingScale_.reset();
    rescale_(scale);
}

} // namespace ui::qt
