// Held and typed keys on the X server's own keyboard, repeated by the server's auto-repeat, on the
// Linux program's real window with a window manager: what a person holding a key or typing gets.
#include "behaviour/held_key_suite.h"
#include "behaviour/typed_letters.h"
#include "fuzz/fuzzer.h"
#include "qt_driver.h"
#include "real_keyboard.h"

#include <QtTest/QTest>

namespace behaviour {
namespace {

struct RealKeyboardQtDriverFactory {
    static std::unique_ptr<QtDriver> create() {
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

// The presenter's keys held on the real keyboard, with a window manager that takes its time to
// make the window full screen: each hold is one press, whatever the server repeats.
TEST(PresentingOnTheRealKeyboard, AHeldKeyIsOnePress) {
    const auto created = RealKeyboardQtDriverFactory::create();
    auto& d = dynamic_cast<QtDriver&>(*created);
    const auto waitUntilPresenting = [&](bool presenting) {
        return QTest::qWaitFor([&] { return d.presenting() == presenting; }, 10'000);
    };
    d.click("Button2");
    d.holdShowKey(ShowKey::F5, 15);
    ASSERT_TRUE(waitUntilPresenting(true)) << "a held F5";
    d.click("Button2");
    ASSERT_EQ(d.shownPage(), "losuj");
    d.holdShowKey(ShowKey::PageDown, 20);
    EXPECT_TRUE(d.tickerRunning()) << "a held Page Down starts the draw once";
    d.tick();
    d.holdShowKey(ShowKey::Right, 20);
    EXPECT_FALSE(d.tickerRunning()) << "a held Right stops it once";
    EXPECT_EQ(d.text("Label3"), firstWinnerLine);
    d.holdShowKey(ShowKey::B, 15);
    EXPECT_TRUE(d.blackScreen()) << "a held B: its repeats bring nothing back";
    d.holdShowKey(ShowKey::Period, 15);
    EXPECT_FALSE(d.blackScreen()) << "the next key brings the show back";
    EXPECT_FALSE(d.tickerRunning()) << "and presses nothing";
    d.holdShowKey(ShowKey::F11, 15);
    EXPECT_TRUE(waitUntilPresenting(false)) << "a held F11 toggles once";
    EXPECT_EQ(d.focused(), "Button3");
}

class TypedLetters : public ::testing::TestWithParam<letters::Case> {};

TEST_P(TypedLetters, ShowAsTyped) {
    const letters::Case& c = GetParam();
    const auto driver = RealKeyboardQtDriverFactory::create();
    driver->pressAlt('a');
    ASSERT_EQ(driver->focused(), letters::fields[0]);
    driver->realKeyboard().run(letters::typingCommand(c.path, letters::tokens(c)));
    for (std::size_t i = 0; i < letters::fields.size(); ++i)
        EXPECT_EQ(driver->text(letters::fields[i]), c.texts[i]) << letters::fields[i];
}

INSTANTIATE_TEST_SUITE_P(RealKeyboard, TypedLetters, ::testing::ValuesIn(letters::cases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

// The behaviour suite, whose winner lines the held keys' suite reads, runs elsewhere.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Behaviour);
INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, HeldKeys, RealKeyboardQtDriverFactory);

} // namespace behaviour
