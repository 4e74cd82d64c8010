// The main form on Qt: the window and every control of a stored layout, found by name.
#pragma once

#include "ui/control_factory.h"
#include "ui/form.h"
#include "ui/layout_scale.h"
#include "ui/layout_tree.h"

#include <memory>
#include <span>

class QFont;
class QWidget;

namespace ui::qt {

class MainWindow;

class QtForm final : public Form, private ControlFactory {
public:
    explicit QtForm(std::span<const LayoutRow> layout);
    ~QtForm() override;

    bool visible() const override;
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;

    void setActiveControl(Control* control) override;
    Control* activeControl() const override;
    void showMessage(std::string_view text) override;

    MainWindow& window() const { return *window_; }
    // The scale of the windowed program, which this screen's dpi sets.
    const LayoutScale& scale() const { return scale_; }
    // Places, sizes and fonts the window's own controls, the page shown and every control on it,
    // and the window's font, at a scale: the presenting one, or the windowed one again. A page not
    // shown takes the scale when it is next shown.
    void applyScale(const LayoutScale& scale);
    // The font that a control shows at a scale: its own, its page's or the window's.
    QFont fontAt(const LayoutRow& row, const LayoutScale& scale) const;
    // The widget that shows the named control, or nullptr.
    QWidget* widgetOf(std::string_view name) const;

private:
    QWidget& parentWidgetFor(const LayoutRow& row) const;
    // --- making each kind of control (ControlFactory)
    PageControl& createPageControl(const LayoutRow& row) override;
    TabSheet& createTabSheet(const LayoutRow& row) override;
    Button& createButton(const LayoutRow& row) override;
    Label& createLabel(const LayoutRow& row) override;
    StaticText& createStaticText(const LayoutRow& row) override;
    Edit& createEdit(const LayoutRow& row) override;
    SpinEdit& createSpinEdit(const LayoutRow& row) override;
    Timer& createTimer(const LayoutRow& row) override;
    void orderKeyboardStops(std::span<const LayoutRow> layout);
    // The window's font at a scale: the application's while windowed.
    QFont windowFontAt(const LayoutScale& scale) const;
    // The page's own font, or the window's set on the page itself, at a scale.
    void applyPageFont(const LayoutRow& page, const LayoutScale& scale);
    // The page and every control on it at a scale.
    void scalePage(const LayoutRow& page, const LayoutScale& scale);

    LayoutTree tree_;
    std::unique_ptr<MainWindow> window_;
    LayoutScale scale_;
    LayoutFont formFont_;
};

} // namespace ui::qt
