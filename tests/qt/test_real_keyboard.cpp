// Held keys on the X server's own keyboard, repeated by the server's auto-repeat, on the Linux
// program's real window with a window manager: what a person holding a key gets.
#include "behaviour/held_key_suite.h"
#include "fuzz/fuzzer.h"
#include "qt_driver.h"

namespace behaviour {
namespace {

struct RealKeyboardQtDriverFactory {
    static std::unique_ptr<Driver> create() {
        auto driver = std::make_unique<QtDriver>();
        driver->holdKeysOnTheRealKeyboard();
        return driver;
    }
};

// The random user, its held keys on the real keyboard. Few events: each hold takes real time.
TEST(FuzzOnTheRealKeyboard, RandomEventsWithRealHoldsAgreeWithTheModel) {
    const fuzz::DriverFactory qt = [] { return RealKeyboardQtDriverFactory::create(); };
    const auto failure = fuzz::run(qt, {.seed = 11, .events = 150, .shrinkBudget = 20});
    ASSERT_FALSE(failure) << failure->report();
}

} // namespace

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, RealKeyboardQtDriverFactory);

} // namespace behaviour
