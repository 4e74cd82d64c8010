// Held and typed keys on the X server's own keyboard, repeated by the server's auto-repeat, on the
// Windows program's real window under Wine: what a person holding a key or typing gets, the
// system's message box included; and characters as Windows' on-screen keyboards send them.
#include "win32_driver.h"

#include "behaviour/held_key_suite.h"
#include "behaviour/presenting_suite.h"
#include "behaviour/typed_letters.h"
#include "fuzz/fuzzer.h"
#include "real_keyboard.h"

namespace behaviour {
namespace {

struct RealKeyboardWin32DriverFactory {
    static std::unique_ptr<Win32Driver> create() {
        auto driver = std::make_unique<Win32Driver>();
        driver->holdKeysOnTheRealKeyboard();
        return driver;
    }
};

// The random user, its held keys on the real keyboard. Few events: each hold takes real time.
TEST(FuzzOnTheRealKeyboard, RandomEventsWithRealHoldsAgreeWithTheModel) {
    const fuzz::DriverFactory win32 = [] { return RealKeyboardWin32DriverFactory::create(); };
    const auto failure = fuzz::run(win32, {.seed = 11, .events = 150, .shrinkBudget = 20});
    ASSERT_FALSE(failure) << failure->report();
}

class TypedLetters : public ::testing::TestWithParam<letters::Case> {};

TEST_P(TypedLetters, ShowAsTyped) {
    const letters::Case& c = GetParam();
    const auto driver = RealKeyboardWin32DriverFactory::create();
    driver->pressAlt('a');
    ASSERT_EQ(driver->focused(), letters::fields[0]);
    if (c.path == letters::Path::KeyboardKeys)
        driver->realKeyboard().run(letters::typingCommand(c.path, letters::tokens(c)));
    else
        driver->realKeyboard().sendCharacters(letters::tokens(c));
    for (std::size_t i = 0; i < letters::fields.size(); ++i)
        EXPECT_EQ(driver->text(letters::fields[i]), c.texts[i]) << letters::fields[i];
}

INSTANTIATE_TEST_SUITE_P(RealKeyboard, TypedLetters, ::testing::ValuesIn(letters::cases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, RealKeyboardWin32DriverFactory);
// Of presenting, the held keys (F5, F11, Page Down, B) alone run here: the test command picks
// them by name.
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, Presenting, RealKeyboardWin32DriverFactory);

} // namespace behaviour
