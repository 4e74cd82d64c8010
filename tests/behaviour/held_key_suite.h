// A held key is one press, however long it is held: written once, run on every front end with
// its own driver, with the keyboard's auto-repeat as the driver provides it (synthetic repeats,
// or the X server's own on a real display):
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, HeldKeys, QtDriverFactory);
//
// Held on Draw and on STOP, a key starts or stops the draw once; held on "Ďalej >>" it opens the
// message box, which stays open until a new press; held on the box, it closes the box and
// nothing behind it moves. Each hold is read back from what the window shows.
#pragma once

#include "behaviour/behaviour_suite.h"

#include <gtest/gtest.h>

#include <string>

namespace behaviour {

template <class Factory> class HeldKeys : public ::testing::Test {
protected:
    std::unique_ptr<Driver> driver = Factory::create();
};

TYPED_TEST_SUITE_P(HeldKeys);

// One round: from the winners page, either Enter held on Next (through the box it opens, which
// a new press then closes) or Enter held on the box that a tap of Alt+A opened; then six holds
// on Draw, and Back. Four rounds hold a key 28 times, mostly 0.6 to 2 seconds, some 3 to 5
// seconds, on every place where the key is a press.
TYPED_TEST_P(HeldKeys, EveryHoldIsOnePress) {
    Driver& d = *this->driver;
    struct Round {
        bool heldOnNext; // else held on the box
        int enterHeld;   // repeats of Enter held on Next or on the box
        Key onDraw;      // the key held on Draw and STOP
        int drawHolds[6];
    };
    // Repeats at 30 a second after a quarter-second delay: 10 is about 0.6 s, 83 about 3 s, 143
    // about 5 s.
    constexpr Round rounds[]{
        {true, 23, Key::Space, {83, 10, 38, 15, 53, 12}},
        {false, 38, Key::Enter, {20, 143, 30, 10, 45, 23}},
        {true, 53, Key::Space, {15, 68, 12, 38, 20, 10}},
        {false, 105, Key::Enter, {12, 23, 10, 30, 15, 20}},
    };
    const std::array<std::string, 3> winners{firstWinnerLine, secondWinnerLine, thirdWinnerLine};

    d.pressAlt('a');
    ASSERT_EQ(d.shownPage(), "vyherci");
    for (int round = 0; round < static_cast<int>(std::size(rounds)); ++round) {
        const Round& r = rounds[round];
        const std::string where = "round " + std::to_string(round + 1);
        int boxes = 0;
        if (r.heldOnNext) {
            for (int tab = 0; tab < 20 && d.focused() != "Button2"; ++tab)
                d.press(Key::Tab);
            ASSERT_EQ(d.focused(), "Button2") << where;
            d.onMessageBox([&](MessageBox& box) {
                ++boxes;
                EXPECT_TRUE(box.open()) << where << ": Enter held on Next left the box open";
                EXPECT_EQ(d.shownPage(), "losuj") << where;
                box.press(Key::Escape); // a new press closes it
            });
            d.holdKey(Key::Enter, r.enterHeld);
        } else {
            d.onMessageBox([&](MessageBox& box) {
                ++boxes;
                d.holdKey(Key::Enter, r.enterHeld);
                EXPECT_FALSE(box.open()) << where << ": Enter held on the box closed it";
            });
            d.pressAlt('a');
        }
        ASSERT_EQ(boxes, 1) << where << ": one box";
        EXPECT_EQ(d.shownPage(), "losuj") << where;
        EXPECT_FALSE(d.tickerRunning()) << where << ": the repeats went on to Draw";
        EXPECT_EQ(d.text("Label3"), "") << where;
        d.onMessageBox(nullptr);

        ASSERT_EQ(d.focused(), "Button3") << where;
        for (int press = 1; press <= 6; ++press) {
            const std::string hold = where + ", hold " + std::to_string(press) + " on Draw";
            d.holdKey(r.onDraw, r.drawHolds[press - 1]);
            const bool racing = press % 2 == 1;
            EXPECT_EQ(d.tickerRunning(), racing) << hold;
            EXPECT_EQ(d.text("Button3"), racing ? "STOP" : "LOSUJ") << hold;
            constexpr std::array lineLabels{"Label3", "Label6", "Label8"};
            for (std::size_t line = 0; line < lineLabels.size(); ++line) {
                const bool revealed = static_cast<int>(line) < press / 2;
                EXPECT_EQ(d.text(lineLabels[line]), revealed ? winners[line] : "")
                    << hold << ", line " << line + 1;
            }
            EXPECT_EQ(d.shown("Label9"), press == 6) << hold << ": the congratulation";
            if (racing)
                d.tick();
        }
        d.pressAlt('n');
        ASSERT_EQ(d.shownPage(), "vyherci") << where;
    }
}

REGISTER_TYPED_TEST_SUITE_P(HeldKeys, EveryHoldIsOnePress);

} // namespace behaviour
