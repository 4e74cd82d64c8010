// Held and typed keys on the X server's own keyboard, repeated by the server's auto-repeat, on the
// Linux program's real window with a window manager.
#include "behaviour/held_key_suite.h"
#include "behaviour/real_keyboard_suite.h"
#include "qt_driver.h"
#include "real_keyboard.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <QtTest/QTest>

namespace behaviour {

struct QtRealKeyboard {
    using Driver = QtDriver;
    static std::unique_ptr<QtDriver> create() {
        auto driver = std::make_unique<QtDriver>();
        driver->holdKeysOnTheRealKeyboard();
        return driver;
    }
    // The window manager takes its time to make the window full screen and back.
    static bool presentingSettles(QtDriver& d, bool presenting) {
        return QTest::qWaitFor([&] { return d.presenting() == presenting; }, 10'000);
    }
    // X has no input of characters without keys: an on-screen keyboard puts each letter the
    // keyboard lacks on a free key, as the typing script does.
    static void type(QtDriver& d, const letters::Case& c) {
        d.realKeyboard().run(letters::typingCommand(c.path, letters::tokens(c)));
    }
    static constexpr int randomEvents = 150;
};

// A key let go while another program had the keyboard: the release went there, and the program
// must still take the key's next press, soon after, for a press and not for a repeat.
TEST(RealKeyboardElsewhere, AKeyLetGoInAnotherProgramIsUpWhenTheKeyboardComesBack) {
    const auto driver = QtRealKeyboard::create();
    QtDriver& d = *driver;
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-name"), QStringLiteral("elsewhere"), QStringLiteral("-geometry"),
                 QStringLiteral("+0+0"), QStringLiteral("another program")});
    ASSERT_TRUE(other.waitForStarted()) << "xmessage did not start";
    const QString ours = QString::number(QGuiApplication::focusWindow()->winId());
    // One xdotool a step: within one command, a key after a window search goes to the window
    // found as a sent event, which leaves the key down on the server's keyboard.
    const auto xdotool = [](const QStringList& arguments) {
        QProcess step;
        step.start(QStringLiteral("xdotool"), arguments);
        EXPECT_TRUE(
            QTest::qWaitFor([&step] { return step.state() == QProcess::NotRunning; }, 10'000))
            << arguments.join(u' ').toStdString();
    };
    xdotool({QStringLiteral("keydown"), QStringLiteral("F11")});
    ASSERT_TRUE(QtRealKeyboard::presentingSettles(d, true)) << "F11 went down";
    xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--classname"), QStringLiteral("elsewhere"),
             QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("%1")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("F11")});
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), ours});
    d.realKeyboard().run({"xdotool", "key", "F11", "key", "Super_R"});
    other.kill();
    other.waitForFinished();
    EXPECT_TRUE(QtRealKeyboard::presentingSettles(d, false))
        << "the second F11 did not bring the window back from full screen";
}

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, QtRealKeyboard);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, OnTheRealKeyboard, QtRealKeyboard);

} // namespace behaviour
