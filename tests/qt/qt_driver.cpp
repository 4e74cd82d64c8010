#include "qt_driver.h"

#include "forms/f_kalmiseno.h"
#include "input_events.h"
#include "real_keyboard.h"
#include "ui/messages.h"
#include "ui/qt/amount_spin_box.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_edit.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_spin_edit.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_timer.h"
#include "ui/qt/qt_toolkit.h"
#include "ui/utf8.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace behaviour {

namespace {
using ui::qt::toQString;
using ui::qt::toUtf8;

// What the user scrolls: the window's one scroll area.
QScrollArea& scrollAreaOf(const ui::qt::MainWindow& window) {
    return *window.findChild<QScrollArea*>();
}

// The ticker's own timer, which the form names as its layout does.
QTimer& tickerOf(const ui::qt::QtForm& form) {
    return *form.window().findChild<QTimer*>(QStringLiteral("Timer1"));
}

// Where the up or down arrow of a spin box sits, in the box's own coordinates, as its style
// draws it.
QRect arrowRectOf(const QAbstractSpinBox& box, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = box.buttonSymbols();
    option.frame = box.hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                       up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
}

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

KeyStroke strokeOf(Key key) {
    switch (key) {
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case Key::ShiftTab: // as X11 reports it
        return {Qt::Key_Backtab, Qt::ShiftModifier, QString()};
    case Key::Space:
        return {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    case Key::Enter:
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
    case Key::Up:
        return {Qt::Key_Up, Qt::NoModifier, QString()};
    case Key::Down:
        return {Qt::Key_Down, Qt::NoModifier, QString()};
    case Key::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
    }
    return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

KeyStroke strokeOf(ShowKey key) {
    switch (key) {
    case ShowKey::F5:
        return {Qt::Key_F5, Qt::NoModifier, QString()};
    case ShowKey::ShiftF5:
        return {Qt::Key_F5, Qt::ShiftModifier, QString()};
    case ShowKey::F11:
        return {Qt::Key_F11, Qt::NoModifier, QString()};
    case ShowKey::PageDown:
        return {Qt::Key_PageDown, Qt::NoModifier, QString()};
    case ShowKey::PageUp:
        return {Qt::Key_PageUp, Qt::NoModifier, QString()};
    case ShowKey::Right:
        return {Qt::Key_Right, Qt::NoModifier, QString()};
    case ShowKey::Left:
        return {Qt::Key_Left, Qt::NoModifier, QString()};
    case ShowKey::B:
        return {Qt::Key_B, Qt::NoModifier, QStringLiteral("b")};
    case ShowKey::Period:
        return {Qt::Key_Period, Qt::NoModifier, QStringLiteral(".")};
    }
    return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

// The key code a keyboard reports with a typed character: Latin-1 keys carry their upper-case
// code, others only their text.
Qt::Key keyOfCharacter(char32_t ch) {
    if (ch >= U'a' && ch <= U'z')
        return static_cast<Qt::Key>(ch - U'a' + U'A');
    if (ch < 0x80)
        return static_cast<Qt::Key>(ch);
    return Qt::Key_unknown;
}

ui::qt::QtToolkit toolkit;

QWindow& keyboardWindow(QWidget& mainWindow) {
    // A modal box has the keyboard while it is open, whichever window the platform calls focused.
    if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box->windowHandle())
        return *box->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow())
        return *focus;
    return *mainWindow.windowHandle();
}

// The message box as the user sees it: the text it shows, keys to its focus widget, clicks on its
// one button.
class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(QDialog& box) : box_(&box) {}
    std::string text() const override {
        if (!box_)
            return {};
        for (const QLabel* label : box_->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) // the picture, if any, has none
                return toUtf8(label->text());
        }
        return {};
    }
    std::string title() const override {
        return box_ ? toUtf8(box_->windowTitle()) : std::string();
    }
    void press(Key key) override { send(strokeOf(key)); }
    void pressShowKey(ShowKey key) override { send(strokeOf(key)); }
    void clickOk() override {
        if (!open())
            return;
        QAbstractButton* ok = box_->findChildren<QAbstractButton*>().front(); // its one button
        QWidget* top = box_->window();
        qtinput::click(*top->windowHandle(), ok->mapTo(top, ok->rect().center()));
    }
    bool open() const override {
        const QDialog* box = box_.data();
        return box != nullptr && box->isVisible();
    }

private:
    void send(const KeyStroke& stroke) {
        if (open())
            qtinput::key(*box_->windowHandle(), stroke.key, stroke.modifiers, stroke.text);
    }

    QPointer<QDialog> box_;
};

// Holds back the ticker's own timer while it lives: the tests count the ticks they give.
class TickerHeldBack final : public QObject {
public:
    explicit TickerHeldBack(QTimer& ticker) : ticker_(ticker) { ticker_.installEventFilter(this); }
    ~TickerHeldBack() override { ticker_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::Timer;
    }

private:
    QTimer& ticker_;
};
} // namespace

// Answers every box the program opens, from inside the box's own event loop: the error box of a
// failed ticker start is counted and dismissed; the message goes to the test's responder.
class QtDriver::BoxWatcher final : public QObject {
public:
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    std::function<void(MessageBox&)> responder;
    int errorsReported = 0;
    RealKeyboard* keyboard = nullptr; // a hold that opened the box ends before it is answered

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QDialog*>(watched);
        if (box != nullptr && event->type() == QEvent::Show && box->isWindow()) {
            QTimer::singleShot(0, box, [this, box] { answer(*box); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QDialog& box) {
        if (keyboard != nullptr)
            keyboard->finishHold();
        QtMessageBox shown(box);
        if (shown.text() == ui::noTimerLeftMessage) {
            ++errorsReported;
            shown.press(Key::Enter);
            return;
        }
        if (responder)
            responder(shown);
        else
            shown.press(Key::Enter);
        if (shown.open()) {
            ADD_FAILURE() << "the responder left the message box open";
            box.done(0);
        }
    }
};

QtDriver::QtDriver()
    : form_(std::make_unique<forms::Tlosuj>(toolkit)),
      qt_(&dynamic_cast<ui::qt::QtForm&>(form_->form())),
      boxWatcher_(std::make_unique<BoxWatcher>()) {
    qt_->window().showCentred();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&qt_->window()));
}

QtDriver::~QtDriver() {
    boxWatcher_->keyboard = nullptr;
}

QWidget& QtDriver::widget(std::string_view control) const {
    QWidget* found = qt_->widgetOf(control);
    if (found == nullptr)
        throw std::invalid_argument("no widget named " + std::string(control));
    return *found;
}

// Window activation, a new size and the like arrive as queued window-system events. They are let
// in with the ticker's own timer held back, so that no real tick slips in between the test's own.
void QtDriver::settle() const {
    const TickerHeldBack heldBack(tickerOf(*qt_));
    QCoreApplication::processEvents();
    // On a real display, the window manager moves the focus a moment after a box opens or
    // closes; the next step waits for that, as a person sees where the focus is before acting.
    if (realKeyboard_)
        realKeyboard_->waitForTheFocus();
}

void QtDriver::clickAt(QWidget& target, const QPoint& position) {
    ui::qt::MainWindow& window = qt_->window();
    // A user scrolls a control into view before clicking it.
    if (scrollAreaOf(window).widget()->isAncestorOf(&target))
        scrollAreaOf(window).ensureWidgetVisible(&target, 0, 0);
    qtinput::click(*window.windowHandle(), target.mapTo(&window, position));
    settle();
}

void QtDriver::click(std::string_view control) {
    QWidget& target = widget(control);
    clickAt(target, target.rect().center());
}

void QtDriver::clickSpinArrow(std::string_view spinEdit, bool up) {
    auto& box = dynamic_cast<QAbstractSpinBox&>(widget(spinEdit));
    clickAt(box, arrowRectOf(box, up).center());
}

void QtDriver::wheel(std::string_view control, int delta) {
    QWidget& target = widget(control);
    ui::qt::MainWindow& window = qt_->window();
    if (scrollAreaOf(window).widget()->isAncestorOf(&target))
        scrollAreaOf(window).ensureWidgetVisible(&target, 0, 0);
    qtinput::wheel(*window.windowHandle(), target.mapTo(&window, target.rect().center()), delta);
    settle();
}

void QtDriver::press(Key key) {
    const KeyStroke stroke = strokeOf(key);
    qtinput::key(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers, stroke.text);
    settle();
}

void QtDriver::holdKeysOnTheRealKeyboard() {
    auto& ticker = tickerOf(*qt_);
    realKeyboard_ = std::make_unique<RealKeyboard>(ticker);
    boxWatcher_->keyboard = realKeyboard_.get();
}

void QtDriver::holdKey(Key key, int repeats) {
    if (realKeyboard_) {
        realKeyboard_->hold(key, repeats);
        settle();
        return;
    }
    const KeyStroke stroke = strokeOf(key);
    qtinput::hold(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers, stroke.text,
                  repeats);
    settle();
}

void QtDriver::pressShowKey(ShowKey key) {
    const KeyStroke stroke = strokeOf(key);
    qtinput::key(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers, stroke.text);
    settle();
}

void QtDriver::holdShowKey(ShowKey key, int repeats) {
    if (realKeyboard_) {
        realKeyboard_->hold(key, repeats);
        settle();
        return;
    }
    const KeyStroke stroke = strokeOf(key);
    qtinput::hold(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers, stroke.text,
                  repeats);
    settle();
}

void QtDriver::pressAlt(char letter) {
    const char32_t ch = static_cast<unsigned char>(letter);
    qtinput::key(keyboardWindow(qt_->window()), keyOfCharacter(ch), Qt::AltModifier,
                 QString(QChar(letter)));
    // Qt answers an accelerator with an animated click: the button goes down at once and is
    // clicked when it comes up again, a tenth of a second later. The ticker never runs then,
    // since Back and Next are hidden while it does.
    for (QAbstractButton* button : qt_->window().findChildren<QAbstractButton*>()) {
        if (button->isDown()) {
            EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
        }
    }
    settle();
}

void QtDriver::type(std::string_view utf8) {
    for (char32_t ch : ui::decodeUtf8(utf8)) {
        if (ch < 0x20 || ch == 0x7F)
            continue; // control characters are keys, not typed text
        const QString text = QString::fromUcs4(&ch, 1);
        // Typing enters text, as a Windows edit's WM_CHAR does; the space bar as a key of its own
        // (which presses a focused button) is press(Key::Space). So a typed space carries its
        // text only, not the key code that a button listens for.
        const Qt::Key code = ch == U' ' ? Qt::Key_unknown : keyOfCharacter(ch);
        qtinput::key(keyboardWindow(qt_->window()), code, Qt::NoModifier, text);
    }
    settle();
}

namespace {
Qt::KeyboardModifier heldOf(Modifier modifier) {
    return modifier == Modifier::Shift ? Qt::ShiftModifier : Qt::ControlModifier;
}

// The context menu's paste, chosen as a user chooses it as soon as the menu shows.
class MenuPasteChooser final : public QObject {
public:
    MenuPasteChooser() { qApp->installEventFilter(this); }
    ~MenuPasteChooser() override { qApp->removeEventFilter(this); }
    bool chosen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu == nullptr || event->type() != QEvent::Show || chosen)
            return false;
        // The entry the user reads as Paste.
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions()) {
            if (!chosen && action->isEnabled() && action->text().section(u'\t', 0, 0) == paste) {
                chosen = true;
                action->trigger();
            }
        }
        QTimer::singleShot(0, menu, &QMenu::close);
        return false;
    }
};

// A drag from another program, dropped in the middle of the field: enter, move, drop.
void dropOnto(QWidget& field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF middle = QRectF(field.rect()).center();
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    QDragMoveEvent move(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &move);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &drop);
}
} // namespace

void QtDriver::pressWith(Modifier modifier, Key key) {
    const KeyStroke stroke = strokeOf(key);
    qtinput::key(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers | heldOf(modifier),
                 stroke.text);
    settle();
}

void QtDriver::pressWith(Modifier modifier, ShowKey key) {
    const KeyStroke stroke = strokeOf(key);
    qtinput::key(keyboardWindow(qt_->window()), stroke.key, stroke.modifiers | heldOf(modifier),
                 stroke.text);
    settle();
}

void QtDriver::pressModifier(Modifier modifier) {
    qtinput::key(keyboardWindow(qt_->window()),
                 modifier == Modifier::Shift ? Qt::Key_Shift : Qt::Key_Control, heldOf(modifier),
                 QString());
    settle();
}

void QtDriver::pasteBy(PastePath path, std::string_view utf8) {
    QWidget* field = qt_->window().focusWidget();
    switch (path) {
    case PastePath::Keys:
        QGuiApplication::clipboard()->setText(toQString(utf8));
        qtinput::key(keyboardWindow(qt_->window()), Qt::Key_V, Qt::ControlModifier, QString());
        break;
    case PastePath::Menu:
        QGuiApplication::clipboard()->setText(toQString(utf8));
        // Only a field has a menu to paste from.
        if (field != nullptr && (qobject_cast<QLineEdit*>(field) != nullptr ||
                                 qobject_cast<QAbstractSpinBox*>(field) != nullptr)) {
            const MenuPasteChooser chooser;
            QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
            QCoreApplication::sendEvent(field, &event);
            // The menu closes once its entry is chosen, before the user's next key.
            while (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
            // With no window manager (offscreen), nobody gives the window back its activation
            // when the menu goes, as a desktop does.
            qt_->window().activateWindow();
            if (!QGuiApplication::clipboard()->text().isEmpty()) {
                EXPECT_TRUE(chooser.chosen) << "the field's menu offered no paste";
            }
        }
        break;
    case PastePath::MiddleClick:
        // Where the platform has no selection (offscreen), the middle button brings nothing.
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(toQString(utf8), QClipboard::Selection);
        if (field != nullptr)
            qtinput::click(*qt_->window().windowHandle(),
                           field->mapTo(&qt_->window(), field->rect().center()), Qt::MiddleButton);
        break;
    case PastePath::Drop:
        // The drop goes, as the window system routes it, to the widget under the pointer that
        // takes drops, or the nearest of its parents that does: an amount box takes none.
        if (field != nullptr) {
            QWidget* target = field->childAt(field->rect().center());
            if (target == nullptr)
                target = field;
            while (target != nullptr && !target->acceptDrops())
                target = target->parentWidget();
            if (target == field || (target != nullptr && field->isAncestorOf(target)))
                dropOnto(*target, toQString(utf8));
        }
        break;
    }
    settle();
}

void QtDriver::holdPaste(std::string_view utf8, int repeats) {
    QGuiApplication::clipboard()->setText(toQString(utf8));
    qtinput::hold(keyboardWindow(qt_->window()), Qt::Key_V, Qt::ControlModifier, QString(),
                  repeats);
    settle();
}

void QtDriver::resizeWindow(int width, int height) {
    ui::qt::MainWindow& window = qt_->window();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(QSize(width, height) - frame);
    settle();
}

void QtDriver::tick() {
    QTimer& timer = tickerOf(*qt_);
    if (!timer.isActive())
        return;
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

void QtDriver::onMessageBox(std::function<void(MessageBox&)> responder) {
    boxWatcher_->responder = std::move(responder);
}

// Qt refuses to start a timer of a negative interval, as it fails when the window system has
// no timer left: without a word, the timer not running.
void QtDriver::exhaustTimers() {
    tickerOf(*qt_).setInterval(-1);
}

int QtDriver::timerErrorsReported() const {
    return boxWatcher_->errorsReported;
}

std::string QtDriver::shownPage() const {
    return std::string(form_->menu->activePage().name());
}

bool QtDriver::shown(std::string_view control) const {
    const QWidget* found = qt_->widgetOf(control);
    return found != nullptr && found->isVisible();
}

bool QtDriver::enabled(std::string_view control) const {
    const QWidget* found = qt_->widgetOf(control);
    return found != nullptr && found->isEnabled();
}

namespace {
// What a screen reader reads of the widget: Qt's accessible interface for it.
QAccessibleInterface& accessibleOf(QWidget& widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
    if (found == nullptr)
        throw std::invalid_argument("no accessible interface");
    return *found;
}
} // namespace

// An edit's or spin box's text is its accessible value; a caption, its accessible name, which
// is the text as drawn (Qt's own interfaces leave out a button's "&" marks as its drawing does).
std::string QtDriver::text(std::string_view control) const {
    QAccessibleInterface& shown = accessibleOf(widget(control));
    const bool field =
        shown.role() == QAccessible::EditableText || shown.role() == QAccessible::SpinBox;
    return toUtf8(shown.text(field ? QAccessible::Value : QAccessible::Name));
}

std::string QtDriver::accessibleName(std::string_view control) const {
    return toUtf8(accessibleOf(widget(control)).text(QAccessible::Name));
}

std::string QtDriver::shortcut(std::string_view control) const {
    QAccessibleActionInterface* actions = accessibleOf(widget(control)).actionInterface();
    if (actions == nullptr)
        return {};
    return toUtf8(
        actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0));
}

std::string QtDriver::pointedAt(std::string_view control) const {
    QWidget& target = widget(control);
    const QPoint middle = target.mapToGlobal(target.rect().center());
    QAccessibleInterface* found = &accessibleOf(qt_->window());
    while (QAccessibleInterface* inner = found->childAt(middle.x(), middle.y()))
        found = inner;
    return toUtf8(found->text(QAccessible::Name));
}

std::string QtDriver::focused() const {
    const ui::Control* focus = qt_->activeControl();
    return focus == nullptr ? std::string() : std::string(focus->name());
}

std::optional<int> QtDriver::verticalScroll() const {
    const QScrollBar* bar = scrollAreaOf(qt_->window()).verticalScrollBar();
    if (!bar->isVisible())
        return std::nullopt;
    return bar->value();
}

std::optional<WindowFrame> QtDriver::windowFrame() const {
    const QRect frame = qt_->window().frameGeometry();
    return WindowFrame{frame.x(), frame.y(), frame.width(), frame.height()};
}

// What the window shows: it covers its monitor, and its frame is gone.
bool QtDriver::presenting() const {
    const ui::qt::MainWindow& window = qt_->window();
    const QScreen* monitor = window.screen();
    return monitor != nullptr && window.geometry() == monitor->geometry() &&
           window.frameGeometry() == window.geometry();
}

// Every pixel of the window, as it draws itself, is black.
bool QtDriver::blackScreen() const {
    const QImage shown = qt_->window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (qRed(line[x]) != 0 || qGreen(line[x]) != 0 || qBlue(line[x]) != 0)
                return false;
        }
    }
    return true;
}

bool QtDriver::wholeTextSelected(std::string_view control) const {
    const ui::Component* c = qt_->find(control);
    const QLineEdit* line = nullptr;
    if (const auto* edit = dynamic_cast<const ui::qt::QtEdit*>(c))
        line = &edit->lineEdit();
    else if (const auto* spin = dynamic_cast<const ui::qt::QtSpinEdit*>(c))
        line = spin->spinBox().findChild<QLineEdit*>();
    return line != nullptr && line->hasSelectedText() && line->selectedText() == line->text();
}

bool QtDriver::tickerRunning() const {
    return form_->Timer1->enabled();
}

std::string QtDriver::applicationTitle() const {
    return toUtf8(ui::qt::applicationTitle());
}

} // namespace behaviour
