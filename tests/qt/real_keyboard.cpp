#include "real_keyboard.h"

#include "behaviour/key_hold_command.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace behaviour {

namespace {
// keyhold::lastKeyOfAHold, and keyhold::lastKeyOfAPresentingHold, which Qt reports as Meta.
bool isLastKeyOfAHold(int key) {
    return key == Qt::Key_F12 || key == Qt::Key_Meta || key == Qt::Key_Super_R;
}

// The window that the window manager has made active (_NET_ACTIVE_WINDOW on the root window):
// none while it has made none active, nothing where no window manager keeps it.
std::optional<xcb_window_t> activeWindow(xcb_connection_t* connection, xcb_window_t root) {
    static constexpr char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (atom == nullptr)
        return std::nullopt;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    std::free(atom);
    std::optional<xcb_window_t> active;
    if (property != nullptr && property->type == XCB_ATOM_WINDOW)
        active = xcb_get_property_value_length(property) >= 4
                     ? *static_cast<const xcb_window_t*>(xcb_get_property_value(property))
                     : xcb_window_t{XCB_WINDOW_NONE};
    std::free(property);
    return active;
}

// Whether keys from outside go to the window, and stay there. Qt takes a window for focused once
// it asks for the focus; the X server moves its input focus there a moment later. The window
// manager may then hand the focus on again (after a message box closes, or the window goes full
// screen), and a focus that leaves in the middle of a hold lets go of the button that the hold
// pressed. The window manager has done its part once it names the window active.
bool serverFocusIsOn(const QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return true; // not on X
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool on = focus != nullptr && focus->focus == window.winId();
    std::free(focus);
    if (!on)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<xcb_window_t> active = activeWindow(connection, root);
    return !active || *active == window.winId();
}

std::vector<std::string> xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}
} // namespace

RealKeyboard::RealKeyboard(QTimer& ticker) : ticker_(ticker) {
    qApp->installEventFilter(this);
}

RealKeyboard::~RealKeyboard() {
    qApp->removeEventFilter(this);
}

void RealKeyboard::hold(Key key, int repeats) {
    run(xdotool(keyhold::arguments(key, repeats, holds_++)));
}

void RealKeyboard::hold(ShowKey key, int repeats) {
    run(xdotool(keyhold::arguments(key, repeats, holds_++)));
}

void RealKeyboard::waitForTheFocus() {
    // The X server sends the keys to the window that has its input focus, which the window
    // manager hands over a moment after a window opens or closes. A key that still reaches the
    // program's window while the message box holds it is dropped, the end of a hold included;
    // and a focus that moves on in the middle of a press lets go of the button it pressed.
    const auto keysReachTheirWindow = [] {
        const QWindow* focused = QGuiApplication::focusWindow();
        const QWidget* modal = QApplication::activeModalWidget();
        return focused != nullptr && (modal == nullptr || focused == modal->windowHandle()) &&
               serverFocusIsOn(*focused);
    };
    ASSERT_TRUE(QTest::qWaitFor(keysReachTheirWindow, 30'000))
        << "no window of the program got the keyboard's focus";
}

void RealKeyboard::run(const std::vector<std::string>& command) {
    waitForTheFocus();
    if (::testing::Test::HasFatalFailure())
        return;
    QStringList arguments;
    for (auto argument = command.begin() + 1; argument != command.end(); ++argument)
        arguments << QString::fromStdString(*argument);
    holding_ = true;
    ASSERT_TRUE(QProcess::startDetached(QString::fromStdString(command.front()), arguments))
        << command.front() << " did not start";
    finishHold();
}

void RealKeyboard::finishHold() {
    if (!holding_)
        return;
    // A bound, not a pace: the hold itself takes at most a few seconds.
    constexpr int deadlineMs = 30'000;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !holding_; }, deadlineMs))
        << "the held key's last event never reached the program";
    holding_ = false;
}

bool RealKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (holding_ && watched == &ticker_ && event->type() == QEvent::Timer)
        return true;
    if (holding_ && event->type() == QEvent::KeyRelease && watched->isWindowType() &&
        isLastKeyOfAHold(static_cast<QKeyEvent*>(event)->key()))
        holding_ = false;
    return false;
}

} // namespace behaviour
