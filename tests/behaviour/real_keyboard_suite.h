// Keys held and typed on the X server's own keyboard, repeated by the server's auto-repeat, on the
// program's real window: what a person holding a key or typing gets. Written once; each front end
// instantiates it with a type that holds keys its platform's way:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(RealKeyboard, OnTheRealKeyboard, QtRealKeyboard);
//
// That type is also the driver factory of the held keys' suite (held_key_suite.h), which each
// front end runs on the real keyboard beside this one. It has:
//   using Driver = ...;                       the front end's driver
//   static std::unique_ptr<Driver> create();  a fresh program whose held keys are real ones
//   static bool presentingSettles(Driver&, bool presenting);
//                                             whether the window comes to present or not, in
//                                             the time the platform's window manager takes
//   static void type(Driver&, const letters::Case&);
//                                             the case's letters typed from outside, as the
//                                             platform's keyboards and on-screen keyboards do
//   static constexpr int randomEvents;        the random user's events (each hold takes real time)
#pragma once

#include "behaviour/driver.h"
#include "behaviour/expected_texts.h"
#include "behaviour/typed_letters.h"
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace behaviour {

template <class Keyboard> class OnTheRealKeyboard : public ::testing::Test {};

TYPED_TEST_SUITE_P(OnTheRealKeyboard);

// The random user, its held keys on the real keyboard.
TYPED_TEST_P(OnTheRealKeyboard, RandomHoldsAgreeWithTheModel) {
    using Keyboard = TypeParam;
    const fuzz::DriverFactory create = [] { return Keyboard::create(); };
    const auto failure =
        fuzz::run(create, {.seed = 11, .events = Keyboard::randomEvents, .shrinkBudget = 20});
    ASSERT_FALSE(failure) << failure->report();
}

// A presenter's keys held on the real keyboard: each hold is one press, whatever the server
// repeats. A held F5 presents, a held F11 toggles once, Page Down and Right start or stop the draw
// once, a held B leaves the screen black, and the key that brings the show back, held or
// pressed, presses nothing.
TYPED_TEST_P(OnTheRealKeyboard, APresentersHeldKeyIsOnePress) {
    using Keyboard = TypeParam;
    const auto driver = Keyboard::create();
    auto& d = *driver;
    d.click("Button2");
    // Odd counts of repeats: a held F11 that toggled at each would end where it began.
    d.holdShowKey(ShowKey::F5, 15);
    ASSERT_TRUE(Keyboard::presentingSettles(d, true)) << "a held F5";
    EXPECT_EQ(d.focused(), "Edit1");
    EXPECT_EQ(d.text("Edit1"), "Jožo");
    d.holdShowKey(ShowKey::F11, 15);
    EXPECT_TRUE(Keyboard::presentingSettles(d, false)) << "a held F11 toggles once";
    d.holdShowKey(ShowKey::F11, 23);
    ASSERT_TRUE(Keyboard::presentingSettles(d, true)) << "a held F11 toggles once";

    d.click("Button2");
    ASSERT_EQ(d.shownPage(), "losuj");
    struct Hold {
        ShowKey key;
        const char* name;
        int repeats;
    };
    constexpr std::array holds{
        Hold{ShowKey::PageDown, "Page Down", 20}, Hold{ShowKey::Right, "Right", 45},
        Hold{ShowKey::PageDown, "Page Down", 10}, Hold{ShowKey::Right, "Right", 30}};
    for (std::size_t hold = 0; hold < holds.size(); ++hold) {
        const std::string where =
            std::string(holds[hold].name) + " held, hold " + std::to_string(hold + 1);
        d.holdShowKey(holds[hold].key, holds[hold].repeats);
        const bool racing = hold % 2 == 0;
        EXPECT_EQ(d.tickerRunning(), racing) << where;
        EXPECT_EQ(d.text("Button3"), racing ? "STOP" : "LOSUJ") << where;
        if (racing)
            d.tick();
    }
    EXPECT_EQ((std::array{d.text("Label3"), d.text("Label6"), d.text("Label8")}),
              (std::array<std::string, 3>{firstWinnerLine, secondWinnerLine, ""}));
    d.holdShowKey(ShowKey::B, 15);
    EXPECT_TRUE(d.blackScreen()) << "a held B: its repeats bring nothing back";
    d.holdShowKey(ShowKey::Period, 15);
    EXPECT_FALSE(d.blackScreen()) << "a held \".\" brings the show back";
    EXPECT_FALSE(d.tickerRunning()) << "and presses nothing";
    d.holdShowKey(ShowKey::B, 15);
    EXPECT_TRUE(d.blackScreen()) << "a held B again";
    d.press(Key::Space);
    EXPECT_FALSE(d.blackScreen()) << "Space brings the show back";
    EXPECT_FALSE(d.tickerRunning()) << "and presses nothing";
    d.holdShowKey(ShowKey::F11, 15);
    EXPECT_TRUE(Keyboard::presentingSettles(d, false)) << "a held F11 toggles once";
    EXPECT_EQ(d.focused(), "Button3");
}

// Letters typed on the keyboard of the program's users, each case in a fresh program, read back
// as the fields show them.
TYPED_TEST_P(OnTheRealKeyboard, TypedLettersShowAsTyped) {
    using Keyboard = TypeParam;
    for (const letters::Case& c : letters::cases) {
        SCOPED_TRACE(c.name);
        const auto driver = Keyboard::create();
        driver->pressAlt('a');
        ASSERT_EQ(driver->focused(), letters::fields[0]);
        Keyboard::type(*driver, c);
        for (std::size_t i = 0; i < letters::fields.size(); ++i)
            EXPECT_EQ(driver->text(letters::fields[i]), c.texts[i]) << letters::fields[i];
    }
}

REGISTER_TYPED_TEST_SUITE_P(OnTheRealKeyboard, RandomHoldsAgreeWithTheModel,
                            APresentersHeldKeyIsOnePress, TypedLettersShowAsTyped);

} // namespace behaviour
