// Held and typed keys on the X server's own keyboard, repeated by the server's auto-repeat, on the
// Linux program's real window with a window manager.
#include "behaviour/held_key_suite.h"
#include "behaviour/real_keyboard_suite.h"
#include "qt_driver.h"
#include "real_keyboard.h"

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

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, QtRealKeyboard);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, OnTheRealKeyboard, QtRealKeyboard);

} // namespace behaviour
