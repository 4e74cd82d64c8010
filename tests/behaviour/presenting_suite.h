// Presenting on a projector, and a presenter's remote: written once, run on every front end whose
// driver has the presenting keys and reads (see ShowKey in driver.h):
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Presenting, QtDriverFactory);
//
// F5 and Shift+F5 start presenting, F11 toggles it and Esc ends it, on every page; the message
// box keeps its own keys. On the audience page alone, Page Down and Right press Draw, Page Up,
// Left, Up and Down do nothing, and B or "." black the window while presenting until the next key
// or click. A held key is one press. Entering and leaving touch neither the page, the focus, the
// draw nor the racing number, and leaving brings the window back where it was.
#pragma once

#include "behaviour/behaviour_suite.h"
#include "behaviour/named_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace behaviour {

template <class Factory> class Presenting : public Behaviour<Factory> {
public:
    Driver& d() { return *this->driver; }

    // Everything presenting must leave alone: what the page shows, the focus, the draw.
    struct Observed {
        NavigationState navigation;
        DrawState draw;
        std::string focus;
        std::string number;
        std::string firstName;
    };
    Observed observe() {
        return {this->navigation(), this->drawState(), d().focused(), d().text("Label2"),
                d().text("Edit1")};
    }
    void expectUnchanged(const Observed& before, const std::string& where) {
        const Observed now = observe();
        this->expectNavigation(before.navigation, where.c_str());
        this->expectDraw(before.draw, where.c_str());
        EXPECT_EQ(now.focus, before.focus) << where << ": the focus";
        EXPECT_EQ(now.number, before.number) << where << ": the big number";
        EXPECT_EQ(now.firstName, before.firstName) << where << ": the first name";
    }

    // The pages a presenter can be on, each reached as a user reaches it.
    struct Place {
        const char* name;
        std::function<void()> reach;
    };
    std::vector<Place> places() {
        return {
            {"intro", [] {}},
            {"winners page", [this] { this->toWinnersPage(); }},
            {"draw page", [this] { this->toDrawPage(); }},
            {"racing",
             [this] {
                 this->toDrawPage();
                 d().click("Button3");
                 d().tick();
             }},
            {"finished draw",
             [this] {
                 this->toDrawPage();
                 this->fullDraw();
             }},
        };
    }
    // A fresh program for each place: one window at a time, as the program has.
    void restart() {
        this->driver.reset();
        this->driver = Factory::create();
    }
};

TYPED_TEST_SUITE_P(Presenting);

// A remote's key by its letter: b: B, p: ".", d: Page Down, r: Right, u: Page Up, l: Left.
inline ShowKey remoteKeyOf(char letter) {
    switch (letter) {
    case 'd':
        return ShowKey::PageDown;
    case 'r':
        return ShowKey::Right;
    case 'u':
        return ShowKey::PageUp;
    case 'l':
        return ShowKey::Left;
    case 'b':
        return ShowKey::B;
    default:
        return ShowKey::Period;
    }
}

// F5 and Shift+F5 start, F11 toggles, Esc ends; a second F5 changes nothing; Esc in the window
// does nothing. None of it moves the page, the focus or the draw.
TYPED_TEST_P(Presenting, F5F11AndEscOnEveryPage) {
    struct Step {
        const char* what;
        std::function<void(Driver&)> press;
        bool presenting; // afterwards
    };
    const std::vector<Step> steps{
        {"Esc in the window", [](Driver& d) { d.press(Key::Escape); }, false},
        {"F5", [](Driver& d) { d.pressShowKey(ShowKey::F5); }, true},
        {"F5 again", [](Driver& d) { d.pressShowKey(ShowKey::F5); }, true},
        {"Esc", [](Driver& d) { d.press(Key::Escape); }, false},
        {"Shift+F5", [](Driver& d) { d.pressShowKey(ShowKey::ShiftF5); }, true},
        {"F11 out", [](Driver& d) { d.pressShowKey(ShowKey::F11); }, false},
        {"F11 in", [](Driver& d) { d.pressShowKey(ShowKey::F11); }, true},
        {"Esc after F11", [](Driver& d) { d.press(Key::Escape); }, false},
    };
    for (const auto& place : this->places()) {
        this->restart();
        place.reach();
        Driver& d = this->d();
        ASSERT_FALSE(d.presenting()) << place.name << ": the program starts windowed";
        const auto before = this->observe();
        for (const Step& step : steps) {
            const std::string where = std::string(place.name) + ", " + step.what;
            step.press(d);
            EXPECT_EQ(d.presenting(), step.presenting) << where;
            EXPECT_FALSE(d.blackScreen()) << where;
            this->expectUnchanged(before, where);
        }
    }
}

// The box for the audience keeps its keys, presenting or not: F5 and F11 do nothing there, and
// Esc only closes it.
TYPED_TEST_P(Presenting, TheMessageBoxKeepsItsKeys) {
    for (const bool presenting : {true, false}) {
        this->restart();
        Driver& d = this->d();
        const std::string where = presenting ? "presenting" : "windowed";
        this->toWinnersPage();
        if (presenting)
            d.pressShowKey(ShowKey::F5);
        int boxes = 0;
        d.onMessageBox([&](MessageBox& box) {
            ++boxes;
            box.pressShowKey(ShowKey::F5);
            box.pressShowKey(ShowKey::F11);
            EXPECT_TRUE(box.open()) << where << ": F5 and F11 leave the box open";
            EXPECT_EQ(d.presenting(), presenting) << where << ": F5 and F11 on the box";
            box.press(Key::Escape);
            EXPECT_FALSE(box.open()) << where << ": Esc closes the box";
        });
        d.click("Button2");
        EXPECT_EQ(boxes, 1) << where;
        EXPECT_EQ(d.presenting(), presenting) << where << ": Esc on the box ends no show";
        this->expectDraw({false, "LOSUJ !!!", true, {"", "", ""}, false, false, false},
                         where.c_str());
        EXPECT_EQ(d.focused(), "Button3") << where;
    }
}

// On the audience page Page Down and Right run the whole draw, Page Up, Left, Up and Down never go
// back, windowed or presenting.
TYPED_TEST_P(Presenting, PageDownAndRightRunTheDraw) {
    for (const bool presenting : {false, true}) {
        this->restart();
        Driver& d = this->d();
        this->toDrawPage();
        if (presenting)
            d.pressShowKey(ShowKey::F5);
        const std::string round = presenting ? "presenting" : "windowed";
        const std::array<std::string, 3> winners{firstWinnerLine, secondWinnerLine,
                                                 thirdWinnerLine};
        for (int press = 1; press <= 6; ++press) {
            const std::string where = round + ", press " + std::to_string(press);
            d.pressShowKey(press % 2 == 1 ? ShowKey::PageDown : ShowKey::Right);
            const bool racing = press % 2 == 1;
            EXPECT_EQ(d.tickerRunning(), racing) << where;
            if (racing)
                d.tick();
            const auto before = this->observe();
            d.pressShowKey(ShowKey::PageUp);
            d.pressShowKey(ShowKey::Left);
            d.press(Key::Up);
            d.press(Key::Down);
            this->expectUnchanged(before, where + ", then back");
            for (std::size_t line = 0; line < winners.size(); ++line) {
                const bool revealed = static_cast<int>(line) < press / 2;
                EXPECT_EQ(this->lines()[line], revealed ? winners[line] : "")
                    << where << ", line " << line + 1;
            }
        }
        EXPECT_TRUE(d.shown("Label9")) << round;
        this->expectNavigation({"losuj", true, true, true, false}, round.c_str());
        EXPECT_EQ(d.presenting(), presenting) << round;
    }
}

// B or "." black the window while presenting, the number racing on underneath; the next key or
// click only brings the show back.
TYPED_TEST_P(Presenting, BlackTheScreenAndBringTheShowBack) {
    Driver& d = this->d();
    this->toDrawPage();
    d.pressShowKey(ShowKey::B);
    EXPECT_FALSE(d.blackScreen()) << "B blacks nothing while the window is windowed";
    d.pressShowKey(ShowKey::F5);
    d.pressShowKey(ShowKey::PageDown); // the number races
    d.tick();

    struct Case {
        const char* what;
        ShowKey blackWith;
        std::function<void()> bringBack;
    };
    const std::vector<Case> cases{
        {"Page Down", ShowKey::B, [&] { d.pressShowKey(ShowKey::PageDown); }},
        {"Space", ShowKey::Period, [&] { d.press(Key::Space); }},
        {"Esc", ShowKey::B, [&] { d.press(Key::Escape); }},
        {"F11", ShowKey::Period, [&] { d.pressShowKey(ShowKey::F11); }},
        {"B", ShowKey::B, [&] { d.pressShowKey(ShowKey::B); }},
        {"a click on Draw", ShowKey::B, [&] { d.click("Button3"); }},
    };
    for (const Case& c : cases) {
        d.pressShowKey(c.blackWith);
        EXPECT_TRUE(d.blackScreen()) << c.what;
        const std::string number = d.text("Label2");
        d.tick();
        EXPECT_NE(d.text("Label2"), number) << c.what << ": the number races on underneath";
        const auto before = this->observe();
        c.bringBack();
        EXPECT_FALSE(d.blackScreen()) << c.what << " brings the show back";
        EXPECT_TRUE(d.presenting()) << c.what << " brings the show back and no more";
        this->expectUnchanged(before, std::string(c.what) + " on the black screen");
    }
    d.pressShowKey(ShowKey::Right);
    EXPECT_EQ(this->lines()[0], firstWinnerLine) << "the draw goes on";
}

// A held key is one press: a held Page Down starts or stops the draw once, a held F11 toggles
// once, a held B leaves the screen black, a held F5 presents.
TYPED_TEST_P(Presenting, AHeldKeyIsOnePress) {
    Driver& d = this->d();
    this->toWinnersPage();
    // An odd count of repeats: a held F11 that toggled at each would end where it began.
    d.holdShowKey(ShowKey::F5, 15);
    EXPECT_TRUE(d.presenting()) << "a held F5";
    EXPECT_EQ(d.focused(), "Edit1");
    EXPECT_EQ(d.text("Edit1"), "Jožo");
    d.holdShowKey(ShowKey::F11, 15);
    EXPECT_FALSE(d.presenting()) << "a held F11 toggles once";
    d.holdShowKey(ShowKey::F11, 23);
    EXPECT_TRUE(d.presenting()) << "a held F11 toggles once";

    d.click("Button2");
    ASSERT_EQ(d.shownPage(), "losuj");
    const std::array holds{20, 45, 10, 30};
    for (std::size_t hold = 0; hold < holds.size(); ++hold) {
        const std::string where = "Page Down held, hold " + std::to_string(hold + 1);
        d.holdShowKey(ShowKey::PageDown, holds[hold]);
        const bool racing = hold % 2 == 0;
        EXPECT_EQ(d.tickerRunning(), racing) << where;
        EXPECT_EQ(d.text("Button3"), racing ? "STOP" : "LOSUJ") << where;
        if (racing)
            d.tick();
    }
    EXPECT_EQ(this->lines(), (std::array<std::string, 3>{firstWinnerLine, secondWinnerLine, ""}));
    d.holdShowKey(ShowKey::B, 15);
    EXPECT_TRUE(d.blackScreen()) << "a held B: its repeats bring nothing back";
    d.press(Key::Space);
    EXPECT_FALSE(d.blackScreen());
    EXPECT_FALSE(d.tickerRunning()) << "the key that brings the show back presses nothing";
}

// Leaving mid-race keeps the race: the number goes on from where it was, Draw keeps the focus
// and stops it at the next press, and the window comes back where it stood, as scrolled as it was.
TYPED_TEST_P(Presenting, LeavingMidRaceKeepsTheRace) {
    Driver& d = this->d();
    // Lower than the page, so that the window is scrolled to Draw.
    d.resizeWindow(645, 260);
    this->toDrawPage();
    d.pressShowKey(ShowKey::PageDown); // the first winner
    d.tick();
    d.pressShowKey(ShowKey::PageDown);
    d.click("Button3"); // the second race
    ASSERT_TRUE(d.tickerRunning());
    d.tick();
    const std::optional<WindowFrame> frame = d.windowFrame();
    const std::optional<int> scroll = d.verticalScroll();
    const std::vector<std::string> numbers{"86104845", "20258096", "27292126"};
    ASSERT_EQ(d.text("Label2"), "3137993");

    const auto racing = this->observe();
    d.pressShowKey(ShowKey::F5);
    EXPECT_TRUE(d.presenting());
    this->expectUnchanged(racing, "entering mid-race");
    EXPECT_TRUE(d.tickerRunning());
    d.tick();
    EXPECT_EQ(d.text("Label2"), numbers[0]) << "the number races on while presenting";
    d.press(Key::Escape);
    EXPECT_FALSE(d.presenting());
    EXPECT_TRUE(d.tickerRunning()) << "leaving mid-race";
    EXPECT_EQ(d.text("Button3"), "STOP");
    EXPECT_EQ(d.focused(), "Button3");
    EXPECT_EQ(d.windowFrame(), frame) << "the window's place and size";
    EXPECT_EQ(d.verticalScroll(), scroll) << "the scroll position";
    d.tick();
    EXPECT_EQ(d.text("Label2"), numbers[1]) << "the number races on after leaving";

    d.pressShowKey(ShowKey::F11);
    d.tick();
    d.pressShowKey(ShowKey::F11);
    EXPECT_EQ(d.text("Label2"), numbers[2]);
    EXPECT_EQ(d.windowFrame(), frame) << "the window's place and size, after F11";
    EXPECT_EQ(d.verticalScroll(), scroll) << "the scroll position, after F11";
    d.press(Key::Space);
    EXPECT_EQ(this->lines(), (std::array<std::string, 3>{firstWinnerLine, secondWinnerLine, ""}))
        << "the stop reveals the second winner";
}

REGISTER_TYPED_TEST_SUITE_P(Presenting, F5F11AndEscOnEveryPage, TheMessageBoxKeepsItsKeys,
                            PageDownAndRightRunTheDraw, BlackTheScreenAndBringTheShowBack,
                            AHeldKeyIsOnePress, LeavingMidRaceKeepsTheRace);

// The remote's keys act on the audience page only; elsewhere a letter is typed where the focus
// takes text, Page Down or Right never turns a page, and no page key changes an amount (a remote
// clicked too early, on the operator's page, must not rewrite a prize). A row for each place,
// windowed and presenting:
//
//   const bool remote = registerRows("Qt", "Remote", remoteRows<QtDriverFactory>());
template <class Factory> std::vector<FixtureRow<Presenting<Factory>>> remoteRows() {
    using Fixture = Presenting<Factory>;
    struct Case {
        const char* where;
        std::function<void(Fixture&)> reach;
        const char* keys;     // what the presenter presses, one letter a key
        const char* typedIn;  // the focused edit
        const char* typedNow; // its text afterwards
    };
    // b: B, p: ".", d: Page Down, r: Right, u: Page Up, l: Left. In a name the letters come
    // first, typed over its selected text; the arrows then only move the caret.
    const std::vector<Case> cases{
        {"intro", [](Fixture&) {}, "bpdrul", nullptr, nullptr},
        {"winners page", [](Fixture& f) { f.toWinnersPage(); }, "bpdrul", "Edit1", "b."},
        {"winners page, Next focused",
         [](Fixture& f) {
             f.toWinnersPage();
             for (int tab = 0; tab < 9; ++tab)
                 f.d().press(Key::Tab);
             ASSERT_EQ(f.d().focused(), "Button2");
         },
         "bpdu", nullptr, nullptr}, // the arrows move a button's focus, as they always did
        {"winners page, in the first amount",
         [](Fixture& f) {
             f.toWinnersPage();
             f.d().press(Key::Tab);
             f.d().press(Key::Tab);
             ASSERT_EQ(f.d().focused(), "SpinEdit1");
         },
         "dudduurl", "SpinEdit1", "1000000"},
        {"finished draw",
         [](Fixture& f) {
             f.toDrawPage();
             f.fullDraw();
         },
         "drul", nullptr, nullptr},
    };
    std::vector<FixtureRow<Fixture>> rows;
    for (const bool presenting : {false, true}) {
        for (const Case& c : cases) {
            const std::string where =
                std::string(c.where) + (presenting ? ", presenting" : ", windowed");
            rows.push_back({where, [c, presenting, where](Fixture& f) {
                                Driver& d = f.d();
                                c.reach(f);
                                if (presenting)
                                    d.pressShowKey(ShowKey::F5);
                                auto before = f.observe();
                                for (const char* key = c.keys; *key != '\0'; ++key)
                                    d.pressShowKey(remoteKeyOf(*key));
                                if (c.typedIn != nullptr) {
                                    EXPECT_EQ(d.text(c.typedIn), c.typedNow) << "typed as letters";
                                    before.firstName = d.text("Edit1");
                                }
                                f.expectUnchanged(before, where);
                                EXPECT_EQ(d.presenting(), presenting);
                                EXPECT_FALSE(d.blackScreen());
                            }});
        }
    }
    return rows;
}

} // namespace behaviour
