// The page control without tabs: a framed area that shows one page at a time. The logic decides
// the page; the user cannot pick one, and the control is no stop of the keyboard order itself.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

#include <vector>

class QStackedWidget;

namespace ui::qt {

class QtTabSheet;

class QtPageControl final : public WidgetControl<PageControl> {
public:
    QtPageControl(const LayoutRow& row, QWidget& parent, const LayoutScale& scale);
    TabSheet& activePage() const override;
    void setActivePage(TabSheet& page) override;

    // A new empty page at the end; the first page added is the one shown. The sheet is still
    // being built, so its name comes separately.
    QWidget& addPage(QtTabSheet& sheet, std::string_view name);
    const std::vector<QtTabSheet*>& pages() const { return pages_; }

private:
    QStackedWidget* stack_;
    std::vector<QtTabSheet*> pages_;
};

class QtTabSheet final : public WidgetControl<TabSheet> {
public:
    QtTabSheet(const LayoutRow& row, QtPageControl& pages, const LayoutScale& scale);
    // Which page shows is the page control's business; the page's own setting stays "visible".
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    void applyScale(const LayoutScale& scale) override;
};

} // namespace ui::qt
