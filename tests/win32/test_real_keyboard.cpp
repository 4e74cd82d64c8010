// Held and typed keys on the X server's own keyboard, repeated by the server's auto-repeat, on the
// Windows program's real window under Wine: what a person holding a key or typing gets, the
// system's message box included; and characters as Windows' on-screen keyboards send them.
#include "win32_driver.h"

#include "behaviour/held_key_suite.h"
#include "behaviour/real_keyboard_suite.h"
#include "real_keyboard.h"

namespace behaviour {

struct Win32RealKeyboard {
    using Driver = Win32Driver;
    static std::unique_ptr<Win32Driver> create() {
        auto driver = std::make_unique<Win32Driver>();
        driver->holdKeysOnTheRealKeyboard();
        return driver;
    }
    // The program makes the window full screen itself, at once.
    static bool presentingSettles(Win32Driver& d, bool presenting) {
        return d.presenting() == presenting;
    }
    // The keyboard's keys through the X server; characters without keys as SendInput's
    // KEYEVENTF_UNICODE sends them.
    static void type(Win32Driver& d, const letters::Case& c) {
        if (c.path == letters::Path::KeyboardKeys)
            d.realKeyboard().run(letters::typingCommand(c.path, letters::tokens(c)));
        else
            d.realKeyboard().sendCharacters(letters::tokens(c));
    }
    static constexpr int randomEvents = 150;
};

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, Win32RealKeyboard);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, OnTheRealKeyboard, Win32RealKeyboard);

} // namespace behaviour
