// The page control without tabs: a framed area that shows one page at a time. The logic decides
// the page; the user cannot pick one, and the control is no stop of the keyboard order itself.
#pragma once

#include "ui/layout_scale.h"
#include "ui/qt/widget_control.h"

#include <functional>
#include <optional>
#include <vector>

namespace ui::qt {

class PageFrame;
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
    // The page that shows now.
    const QWidget* shownPage() const;

private:
    PageFrame* frame_;
    std::vector<QtTabSheet*> pages_;
};

// A page takes a new scale (its font, and its controls' places and fonts) when it is shown, not
// while another page shows: entering and leaving presenting redo the page on screen alone, and a
// page that is never shown at that scale costs nothing.
class QtTabSheet final : public WidgetControl<TabSheet> {
public:
    // Scales the page itself and every control on it; the form knows which those are.
    using Rescale = std::function<void(const LayoutScale&)>;

    QtTabSheet(const LayoutRow& row, QtPageControl& pages, Rescale rescale);
    // Which page shows is the page control's business; the page's own setting stays "visible".
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    // At once on the page shown; otherwise kept until the page is next shown.
    void applyScale(const LayoutScale& scale) override;
    // The page control is about to show the page: a scale kept for it is taken now.
    void aboutToShow();

private:
    bool current() const;

    QtPageControl& pages_;
    Rescale rescale_;
    std::optional<LayoutScale> pendingScale_;
};

} // namespace ui::qt
