#include "ui/qt/qt_form.h"

#include "ui/qt/amount_spin_box.h"
#include "ui/qt/client_area.h"
#include "ui/qt/control_setup.h"
#include "ui/qt/fonts.h"
#include "ui/qt/held_keys.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/palette_colors.h"
#include "ui/qt/presenter.h"
#include "ui/qt/qt_button.h"
#include "ui/qt/qt_edit.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_page_control.h"
#include "ui/qt/qt_spin_edit.h"
#include "ui/qt/qt_static_text.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_timer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {
int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 96 : static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

const LayoutFont& formFontOf(const LayoutRow& form) {
    static constexpr LayoutFont fallback{"MS Sans Serif"};
    return form.font ? *form.font : fallback;
}
} // namespace

QtForm::QtForm(std::span<const LayoutRow> layout)
    : Form(layout.front()), tree_(layout),
      window_(std::make_unique<MainWindow>(
          toQString(layout.front().text),
          QSize(layout.front().rect.width, layout.front().rect.height))),
      scale_(measuredLayoutScale(formFontOf(layout.front()), screenDpi())),
      formFont_(formFontOf(layout.front())) {
    const LayoutRow& form = layout.front();
    LayoutFont windowFont = formFont_;
    windowFont.height = scale_.formFontPixels(windowFont.height);
    // The window font is the application's too: the message box and anything else without a
    // font of its own show it, and no further face is loaded for them.
    QApplication::setFont(resolvedFont(windowFont));
    window_->setFont(QApplication::font());
    if (form.color) {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, paletteColor(*form.color, palette));
        window_->setPalette(palette);
    }
    for (const LayoutRow& row : layout.subspan(1))
        createComponent(*this, row);
    orderKeyboardStops(layout);
    // Presenting watches the keys after the held-key rule has dropped their repeats, so it is
    // installed first (Qt asks the filter installed last first).
    new Presenter(*this, layout);
    // A held key is one press on every window of the program, the message box among them.
    new HeldKeys(*window_);
    // The window opens with no control focused, as the layout names no active control: a stray
    // key must not press Next before the operator means to. Tab reaches the first stop.
    setActiveControl(nullptr);
}

QtForm::~QtForm() = default;

PageControl& QtForm::createPageControl(const LayoutRow& row) {
    return adopt(std::make_unique<QtPageControl>(row, parentWidgetFor(row), scale_));
}

TabSheet& QtForm::createTabSheet(const LayoutRow& row) {
    auto& page = adopt(std::make_unique<QtTabSheet>(
        row, get<QtPageControl>(row.parent),
        [this, &row](const LayoutScale& scale) { scalePage(row, scale); }));
    applyPageFont(row, scale_);
    return page;
}

Button& QtForm::createButton(const LayoutRow& row) {
    return adopt(std::make_unique<QtButton>(row, parentWidgetFor(row), scale_));
}

Label& QtForm::createLabel(const LayoutRow& row) {
    return adopt(std::make_unique<QtLabel>(row, parentWidgetFor(row), scale_));
}

StaticText& QtForm::createStaticText(const LayoutRow& row) {
    return adopt(std::make_unique<QtStaticText>(row, parentWidgetFor(row), scale_));
}

Edit& QtForm::createEdit(const LayoutRow& row) {
    return adopt(std::make_unique<QtEdit>(row, parentWidgetFor(row), scale_));
}

SpinEdit& QtForm::createSpinEdit(const LayoutRow& row) {
    return adopt(std::make_unique<QtSpinEdit>(row, parentWidgetFor(row), scale_));
}

Timer& QtForm::createTimer(const LayoutRow& row) {
    return adopt(std::make_unique<QtTimer>(row, *window_));
}

QFont QtForm::windowFontAt(const LayoutScale& scale) const {
    if (!scale.presenting())
        return QApplication::font(); // the message box's too
    LayoutFont windowFont = formFont_;
    windowFont.height = scale.formFontPixels(windowFont.height);
    return resolvedFont(windowFont);
}

QFont QtForm::fontAt(const LayoutRow& row, const LayoutScale& scale) const {
    LayoutFont font = tree_.fontOf(row);
    if (!row.font && font == formFont_)
        return windowFontAt(scale);
    font.height = scale.fontPixels(font.height);
    return resolvedFont(font);
}

// Every page carries a font of its own: a new window font then stops at the pages, and reaches the
// controls of a page only when that page takes its scale.
void QtForm::applyPageFont(const LayoutRow& page, const LayoutScale& scale) {
    QWidget& widget = *widgetOf(page.name);
    if (page.font)
        applyFont(widget, *page.font, scale);
    else
        widget.setFont(windowFontAt(scale));
}

void QtForm::scalePage(const LayoutRow& page, const LayoutScale& scale) {
    applyPageFont(page, scale);
    for (const auto& component : components()) {
        auto* holder = dynamic_cast<WidgetHolder*>(component.get());
        if (holder != nullptr && component->kind() != ControlKind::TabSheet &&
            tree_.pageOf(component->layoutRow()) == &page)
            holder->applyScale(scale);
    }
}

void QtForm::applyScale(const LayoutScale& scale) {
    window_->setFont(windowFontAt(scale));
    // The window's own controls now; each page now if it shows, else when it next shows.
    for (const auto& component : components()) {
        auto* holder = dynamic_cast<WidgetHolder*>(component.get());
        if (holder != nullptr && (component->kind() == ControlKind::TabSheet ||
                                  tree_.pageOf(component->layoutRow()) == nullptr))
            holder->applyScale(scale);
    }
}

QWidget& QtForm::parentWidgetFor(const LayoutRow& row) const {
    if (row.parent.empty())
        return window_->clientArea();
    return *dynamic_cast<const WidgetHolder&>(get<Control>(row.parent)).widget();
}

QWidget* QtForm::widgetOf(std::string_view name) const {
    const auto* holder = dynamic_cast<const WidgetHolder*>(find(name));
    return holder == nullptr ? nullptr : holder->widget();
}

// Tab visits the page shown, then Next, then Back; on a page, its controls by their order. Qt
// skips hidden and disabled widgets by itself, so every page's controls go into its chain.
void QtForm::orderKeyboardStops(std::span<const LayoutRow> layout) {
    const auto always = [](const LayoutRow&) { return true; };
    std::vector<QWidget*> stops;
    for (const LayoutRow* row : LayoutTree(layout).keyboardOrder(always, always))
        stops.push_back(widgetOf(row->name));
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

bool QtForm::visible() const {
    return window_->isVisible();
}
void QtForm::setVisible(bool visible) {
    window_->setVisible(visible);
}
bool QtForm::enabled() const {
    return window_->isEnabled();
}
void QtForm::setEnabled(bool enabled) {
    window_->setEnabled(enabled);
}

void QtForm::setActiveControl(Control* control) {
    if (control == nullptr) {
        // The window itself takes the focus: no control has it, and Qt has no reason to hand
        // it to the first button when the window is activated again.
        window_->setFocus(Qt::OtherFocusReason);
        return;
    }
    dynamic_cast<WidgetHolder&>(*control).widget()->setFocus(Qt::OtherFocusReason);
    if (auto* edit = dynamic_cast<QtEdit*>(control))
        edit->lineEdit().selectAll();
    else if (auto* spin = dynamic_cast<QtSpinEdit*>(control))
        spin->spinBox().selectAll();
}

Control* QtForm::activeControl() const {
    const QWidget* focus = window_->focusWidget();
    if (focus == nullptr || focus == window_.get())
        return nullptr;
    for (const auto& component : components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control == nullptr || !takesFocus(control->kind()))
            continue;
        const QWidget* widget = dynamic_cast<const WidgetHolder&>(*control).widget();
        if (widget == focus || widget->isAncestorOf(focus))
            return control;
    }
    return nullptr;
}

void QtForm::showMessage(std::string_view text) {
    showMessageBox(*window_, toQString(text));
    // Without a window manager nobody gives the keyboard back to the window once the box has
    // gone, and the operator's next key would be lost.
    window_->activateWindow();
}

} // namespace ui::qt
