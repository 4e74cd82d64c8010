#include "ui/qt/qt_page_control.h"

#include "ui/qt/accessible_role.h"
#include "ui/qt/control_setup.h"
#include "ui/qt/qt_text.h"

#include <QFrame>

#include <algorithm>

namespace ui::qt {

namespace {
// The page area lies inside a raised frame of 2 pixels, as a tab control without tabs draws it.
constexpr int raisedFrameWidth = 2;
} // namespace

// The pages lie one over the other inside the frame, and one shows. A frame that places its pages
// itself: Qt's stacked widget and its layout would page in code for what this does in a few lines.
class PageFrame final : public QFrame {
public:
    explicit PageFrame(QWidget& parent) : QFrame(&parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(raisedFrameWidth);
        // Read as Qt reads its stacked widget: a layered pane of pages.
        readAs(*this, QAccessible::LayeredPane);
    }

    QWidget* shownPage() const { return shown_; }

    // The first page added is the one shown.
    void addPage(QWidget& page) {
        page.setGeometry(contentsRect());
        if (shown_ == nullptr)
            shown_ = &page;
        else
            page.hide();
    }

    // The new page shows before the old one hides: a focus on the old page moves on to a
    // control that shows.
    void showPage(QWidget& page) {
        QWidget* old = shown_;
        shown_ = &page;
        page.setGeometry(contentsRect());
        page.show();
        if (old != nullptr && old != &page)
            old->hide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        if (shown_ != nullptr)
            shown_->setGeometry(contentsRect());
    }

private:
    QWidget* shown_ = nullptr;
};

QtPageControl::QtPageControl(const LayoutRow& row, QWidget& parent, const LayoutScale& scale)
    : WidgetControl(row, new PageFrame(parent)), frame_(static_cast<PageFrame*>(widget())) {
    applyLayoutRow(*frame_, row, scale);
}

const QWidget* QtPageControl::shownPage() const {
    return frame_->shownPage();
}

TabSheet& QtPageControl::activePage() const {
    const QWidget* current = frame_->shownPage();
    const auto found = std::find_if(pages_.begin(), pages_.end(), [current](QtTabSheet* page) {
        return page->widget() == current;
    });
    return **found;
}

void QtPageControl::setActivePage(TabSheet& page) {
    auto& sheet = dynamic_cast<QtTabSheet&>(page);
    if (frame_->shownPage() == sheet.widget())
        return;
    sheet.aboutToShow(); // its scale before its first frame
    frame_->showPage(*sheet.widget());
}

QWidget& QtPageControl::addPage(QtTabSheet& sheet, std::string_view name) {
    auto* page = new QWidget(frame_);
    page->setObjectName(toQString(name));
    frame_->addPage(*page);
    pages_.push_back(&sheet);
    return *page;
}

QtTabSheet::QtTabSheet(const LayoutRow& row, QtPageControl& pages, Rescale rescale)
    : WidgetControl(row, &pages.addPage(*this, row.name)), pages_(pages),
      rescale_(std::move(rescale)) {}

bool QtTabSheet::current() const {
    return pages_.shownPage() == widget();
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
