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

namespace behaviour {

namespace {
// keyhold::lastKeyOfAHold, and keyhold::lastKeyOfAPresentingHold, which Qt reports as Meta.
bool isLastKeyOfAHold(int key) {
    return key == Qt::Key_F12 || key == Qt::Key_Meta || key == Qt::Key_Super_R;
}

// Whether the X server's input focus, where keys from outside go, is on the window. Qt takes a
// window for focused once it asks for the focus; the server moves it a moment later, after the
// window manager has done so, as after the message box closes.
bool serverFocusIsOn(const QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return true; // not on X
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool on = focus != nullptr && focus->focus == window.winId();
    std::free(focus);
    return on;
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

void RealKeyboard::run(const std::vector<std::string>& command) {
    // The X server sends the keys to the window that has its input focus, which the window
    // manager hands over a moment after a window opens. A key that still reaches the program's
    // window while the message box holds it is dropped, the end of the hold included: so the
    // keys start once the window they are for has the focus.
    const auto keysReachTheirWindow = [] {
        const QWindow* focused = QGuiApplication::focusWindow();
        const QWidget* modal = QApplication::activeModalWidget();
        return focused != nullptr && (modal == nullptr || focused == modal->windowHandle()) &&
               serverFocusIsOn(*focused);
    };
    ASSERT_TRUE(QTest::qWaitFor(keysReachTheirWindow, 30'000))
        << "no window of the program got the keyboard's focus";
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
