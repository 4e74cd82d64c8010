// The behaviour suite: drives the program as a user does and checks what a user sees.
// Written once; each front end instantiates it with its own driver:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Behaviour, QtDriverFactory);
//
// A driver factory is a type with `static std::unique_ptr<behaviour::Driver> create();`.
#pragma once

#include "behaviour/driver.h"
#include "behaviour/expected_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace behaviour {

// What the two navigation buttons look like.
struct NavigationState {
    std::string page;
    bool backShown;
    bool backEnabled;
    bool nextShown;
    bool nextEnabled;
};

// What the draw page shows between presses of Draw.
struct DrawState {
    bool racing;
    std::string caption;
    bool drawEnabled;
    std::array<std::string, 3> lines;
    bool congratulation;
    bool backShown;
    bool nextShown;
};

// Its helpers are public, for the rows of a table that run on a fixture of their own.
template <class Factory> class Behaviour : public ::testing::Test {
public:
    std::unique_ptr<Driver> driver = Factory::create();

    void toWinnersPage() { driver->click("Button2"); }
    void toDrawPage() {
        toWinnersPage();
        driver->click("Button2");
    }
    void fullDraw() {
        for (int press = 0; press < 6; ++press) {
            driver->click("Button3");
            driver->tick();
        }
    }

    NavigationState navigation() const {
        return {driver->shownPage(), driver->shown("Button1"), driver->enabled("Button1"),
                driver->shown("Button2"), driver->enabled("Button2")};
    }
    DrawState drawState() const {
        return {driver->tickerRunning(),
                driver->text("Button3"),
                driver->enabled("Button3"),
                {driver->text("Label3"), driver->text("Label6"), driver->text("Label8")},
                driver->shown("Label9"),
                driver->shown("Button1"),
                driver->shown("Button2")};
    }
    std::array<std::string, 3> lines() const {
        return {driver->text("Label3"), driver->text("Label6"), driver->text("Label8")};
    }
    void expectNavigation(const NavigationState& want, const char* where) const {
        const NavigationState got = navigation();
        EXPECT_EQ(got.page, want.page) << where;
        EXPECT_EQ(got.backShown, want.backShown) << where;
        EXPECT_EQ(got.backEnabled, want.backEnabled) << where;
        EXPECT_EQ(got.nextShown, want.nextShown) << where;
        EXPECT_EQ(got.nextEnabled, want.nextEnabled) << where;
    }
    void expectDraw(const DrawState& want, const char* where) const {
        const DrawState got = drawState();
        EXPECT_EQ(got.racing, want.racing) << where;
        EXPECT_EQ(got.caption, want.caption) << where;
        EXPECT_EQ(got.drawEnabled, want.drawEnabled) << where;
        EXPECT_EQ(got.lines, want.lines) << where;
        EXPECT_EQ(got.congratulation, want.congratulation) << where;
        EXPECT_EQ(got.backShown, want.backShown) << where;
        EXPECT_EQ(got.nextShown, want.nextShown) << where;
    }
};

TYPED_TEST_SUITE_P(Behaviour);

TYPED_TEST_P(Behaviour, OpensOnTheIntroWithOnlyNextUsable) {
    Driver& d = *this->driver;
    this->expectNavigation({"Uvod", true, false, true, true}, "at start");
    EXPECT_FALSE(d.tickerRunning());
    EXPECT_EQ(d.text("Button1"), "<< Naspäť");
    EXPECT_EQ(d.text("Button2"), "Ďalej >>");
    EXPECT_EQ(d.text("StaticText3"),
              "No a pre dokonalú nenažratosť si môžete určiť Vašich rodinných príslušníkov, ktorí "
              "budú ďalšími výhercami. Tak skúste \"šťastie\"...");
    EXPECT_TRUE(d.shown("Label10"));
}

// Fixed texts show as written: the runs of spaces that set the heading over its three columns,
// and the Slovak letters with their diacritics.
TYPED_TEST_P(Behaviour, FixedTextsShowTheirSpacesAndDiacritics) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    EXPECT_EQ(d.text("Label1"), "Meno výhercu" + std::string(26, ' ') + "Bydlisko" +
                                    std::string(23, ' ') + "Výherná čiastka");
    d.click("Button2");
    EXPECT_EQ(d.text("Label4"), "Meno 1 výhercu : ");
    EXPECT_EQ(d.text("Label5"), "Meno 2 výhercu :");
    EXPECT_EQ(d.text("Label7"), "Meno 3 výhercu :");
    this->fullDraw();
    EXPECT_EQ(d.text("Label9"), "Šťastným výhercom gratulujeme !!!");
}

// Every navigation state a user can reach, in the order a demonstration reaches them.
TYPED_TEST_P(Behaviour, NextAndBackMoveOnePageAtATime) {
    Driver& d = *this->driver;
    d.click("Button2");
    this->expectNavigation({"vyherci", true, true, true, true}, "Next from the intro");
    EXPECT_EQ(d.focused(), "Edit1");
    EXPECT_TRUE(d.wholeTextSelected("Edit1"));

    d.click("Button1");
    this->expectNavigation({"Uvod", true, false, true, true}, "Back from the winners");
    d.click("Button1");
    this->expectNavigation({"Uvod", true, false, true, true}, "Back while disabled");

    d.click("Button2");
    d.click("Button2");
    this->expectNavigation({"losuj", false, true, false, false}, "Next from the winners");
    EXPECT_EQ(d.focused(), "Button3");
    this->expectDraw({false, "LOSUJ !!!", true, {"", "", ""}, false, false, false}, "arrival");
    EXPECT_EQ(d.text("Label2"), "12345678");
}

TYPED_TEST_P(Behaviour, TheMessageOpensOnlyOnceTheDrawPageShows) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    int opened = 0;
    d.onMessageBox([&](MessageBox& box) {
        ++opened;
        EXPECT_EQ(box.text(), audienceMessage);
        EXPECT_EQ(box.title(), d.applicationTitle());
        // The box is modal: the window behind it takes no input.
        this->expectNavigation({"losuj", false, true, false, false}, "while the box is open");
        d.click("Button3");
        d.pressAlt('n');
        EXPECT_FALSE(d.tickerRunning());
        EXPECT_EQ(d.text("Button3"), "LOSUJ !!!");
        box.press(Key::Enter);
        EXPECT_FALSE(box.open());
    });
    d.click("Button2");
    EXPECT_EQ(opened, 1);
    this->expectNavigation({"losuj", false, true, false, false}, "after the box");
}

TYPED_TEST_P(Behaviour, TheMessageBoxClosesWithEnterEscapeSpaceOrOk) {
    Driver& d = *this->driver;
    const std::vector<std::pair<const char*, std::function<void(MessageBox&)>>> ways{
        {"Enter", [](MessageBox& box) { box.press(Key::Enter); }},
        {"Escape", [](MessageBox& box) { box.press(Key::Escape); }},
        {"Space", [](MessageBox& box) { box.press(Key::Space); }},
        {"OK", [](MessageBox& box) { box.clickOk(); }},
    };
    for (const auto& [name, dismiss] : ways) {
        bool opened = false;
        d.onMessageBox([&, &dismiss = dismiss](MessageBox& box) {
            opened = true;
            box.press(Key::Tab); // one button only: nothing else to go to
            EXPECT_TRUE(box.open()) << name;
            dismiss(box);
            EXPECT_FALSE(box.open()) << name;
        });
        this->toDrawPage();
        EXPECT_TRUE(opened) << name;
        EXPECT_EQ(d.shownPage(), "losuj") << name;
        this->fullDraw();
        d.click("Button1"); // back to the winners page for the next way
        d.click("Button1"); // and to the intro
    }
}

// The six presses of a draw, each checked against what the audience must see.
TYPED_TEST_P(Behaviour, SixPressesRevealTheThreeWinnersInOrder) {
    Driver& d = *this->driver;
    this->toDrawPage();
    const std::vector<std::pair<const char*, DrawState>> presses{
        {"start", {true, "STOP", true, {"", "", ""}, false, false, false}},
        {"stop 1", {false, "LOSUJ", true, {firstWinnerLine, "", ""}, false, false, false}},
        {"start 2", {true, "STOP", true, {firstWinnerLine, "", ""}, false, false, false}},
        {"stop 2",
         {false, "LOSUJ", true, {firstWinnerLine, secondWinnerLine, ""}, false, false, false}},
        {"start 3",
         {true, "STOP", true, {firstWinnerLine, secondWinnerLine, ""}, false, false, false}},
        {"stop 3",
         {false,
          "LOSUJ",
          false,
          {firstWinnerLine, secondWinnerLine, thirdWinnerLine},
          true,
          true,
          true}},
    };
    for (const auto& [name, want] : presses) {
        d.click("Button3");
        this->expectDraw(want, name);
        d.tick();
    }
    this->expectNavigation({"losuj", true, true, true, false}, "finished draw");
    EXPECT_EQ(d.focused(), "") << "no button may keep the focus after the result";
    d.click("Button3");
    EXPECT_FALSE(d.tickerRunning()) << "Draw is disabled once the draw is finished";
}

TYPED_TEST_P(Behaviour, TheNumberRacesOnlyWhileTheTickerRuns) {
    Driver& d = *this->driver;
    this->toDrawPage();
    d.tick();
    EXPECT_EQ(d.text("Label2"), "12345678") << "no tick before Draw";
    d.click("Button3");
    const std::array<const char*, 4> firstNumbers{"0", "3137993", "86104845", "20258096"};
    for (const char* number : firstNumbers) {
        d.tick();
        EXPECT_EQ(d.text("Label2"), number);
    }
    d.click("Button3");
    d.tick();
    EXPECT_EQ(d.text("Label2"), "20258096") << "the number stands while stopped";
}

TYPED_TEST_P(Behaviour, BackAfterTheDrawResetsItAndASecondDrawContinuesTheNumbers) {
    Driver& d = *this->driver;
    this->toDrawPage();
    this->fullDraw(); // six presses, each followed by one tick: numbers 1..6 of the run
    const std::string lastNumber = d.text("Label2");
    EXPECT_EQ(lastNumber, "86104845") << "three ticks ran while racing";

    d.click("Button1");
    this->expectNavigation({"vyherci", true, true, true, true}, "Back from a finished draw");
    EXPECT_EQ(d.focused(), "Edit1");
    EXPECT_TRUE(d.wholeTextSelected("Edit1"));

    int messages = 0;
    d.onMessageBox([&](MessageBox& box) {
        ++messages;
        box.press(Key::Enter);
    });
    d.click("Button2");
    EXPECT_EQ(messages, 1) << "the message opens again on a second visit";
    this->expectDraw({false, "LOSUJ", true, {"", "", ""}, false, false, false}, "second arrival");
    EXPECT_EQ(d.text("Label2"), lastNumber) << "the big number keeps the last value shown";

    d.click("Button3");
    EXPECT_EQ(d.text("Button3"), "STOP");
    d.tick();
    EXPECT_EQ(d.text("Label2"), "20258096") << "the generator goes on where it stopped";
    d.click("Button3");
    EXPECT_EQ(this->lines(), (std::array<std::string, 3>{firstWinnerLine, "", ""}))
        << "the second draw starts again at winner 1";
}

TYPED_TEST_P(Behaviour, EntriesTypedByTheOperatorAreWhatTheAudienceSees) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    // Name, town and amount typed over the selected defaults, row by row with Tab. Each winner
    // line gets an "&", which a line shows as typed where a caption would underline a letter.
    d.type("Ľudmila Šťúr"); // 12 letters: the whole name fits
    d.press(Key::Tab);
    d.type("Tom & Jerry"); // 11 characters: the tenth is the last a town takes
    d.press(Key::Tab);
    d.type("7654321");
    d.press(Key::Tab);
    d.type("王小明 😀 ǅ");
    d.press(Key::Tab);
    d.type("Köln & Co");
    d.press(Key::Tab);
    d.press(Key::Tab);
    d.type("&&R&D");
    EXPECT_EQ(d.text("Edit1"), "Ľudmila Šťúr");
    EXPECT_EQ(d.text("Edit2"), "Tom & Jerr");
    EXPECT_EQ(d.text("Edit3"), "王小明 😀 ǅ");
    EXPECT_EQ(d.text("Edit5"), "&&R&D");

    d.click("Button2");
    this->fullDraw();
    EXPECT_EQ(this->lines(), (std::array<std::string, 3>{"Ľudmila Šťúr     Tom & Jerr     7654321",
                                                         "王小明 😀 ǅ     Köln & Co     500000",
                                                         "&&R&D     Mesto     250000"}));

    // The entries stay as typed across visits and draws.
    d.click("Button1");
    EXPECT_EQ(d.text("Edit1"), "Ľudmila Šťúr");
    EXPECT_EQ(d.text("Edit3"), "王小明 😀 ǅ");
    EXPECT_EQ(d.text("SpinEdit1"), "7654321");
}

TYPED_TEST_P(Behaviour, EditsStopAtTheirLengthLimits) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    struct Case {
        const char* edit;
        int tabs; // from Edit1
        const char* typed;
        const char* kept;
    };
    const std::vector<Case> cases{
        {"Edit1", 0, "Maximiliánová Xa", "Maximiliánov"},   // 12 of 16
        {"Edit2", 1, "Bratislava-Petržalka", "Bratislava"}, // 10 of 20
        {"Edit3", 3, "ÁÄČĎÉÍĹĽŇÓÔŔŠ", "ÁÄČĎÉÍĹĽŇÓÔŔ"},      // 12 of 13 Slovak capitals
        {"Edit4", 4, "😀😀😀😀😀😀", "😀😀😀😀😀"},                    // a letter beyond the BMP counts twice
        {"Edit6", 7, "", ""},                               // an empty town is accepted
    };
    for (const auto& c : cases) {
        d.click("Button1");
        d.click("Button2"); // Edit1 focused with its text selected
        for (int i = 0; i < c.tabs; ++i)
            d.press(Key::Tab);
        ASSERT_EQ(d.focused(), c.edit);
        EXPECT_TRUE(d.wholeTextSelected(c.edit)) << c.edit;
        if (*c.typed == '\0')
            d.press(Key::Backspace);
        d.type(c.typed);
        EXPECT_EQ(d.text(c.edit), c.kept) << c.edit;
    }
    d.press(Key::Tab);
    d.click("Button2");
    this->fullDraw();
    EXPECT_EQ(d.text("Label8"), "Juro          250000") << "an empty town leaves ten spaces";
}

TYPED_TEST_P(Behaviour, SpinBoxesTakeDigitsAndShowTheAmountThatWillBeDrawn) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    struct Case {
        const char* typed;
        const char* shownWhileTyping;
        const char* shownAfterLeaving;
    };
    const std::vector<Case> cases{
        {"12a3", "123", "123"},               // letters are refused
        {"1-2", "1-2", "0"},                  // no integer: reads and shows 0
        {"1,5", "1,5", "0"},                  // no decimals for an amount
        {"+42", "+42", "42"},                 // a sign is fine
        {"-7", "-7", "0"},                    // below the range
        {"99999999", "99999999", "10000000"}, // above the range
        {"99999999999999", "99999999999999", "10000000"},
    };
    for (const auto& c : cases) {
        d.click("SpinEdit2");
        d.press(Key::Tab);
        d.press(Key::ShiftTab); // back into the box, its text selected
        ASSERT_EQ(d.focused(), "SpinEdit2");
        d.type(c.typed);
        EXPECT_EQ(d.text("SpinEdit2"), c.shownWhileTyping) << c.typed;
        d.press(Key::Tab);
        EXPECT_EQ(d.text("SpinEdit2"), c.shownAfterLeaving) << c.typed;
    }
    // An amount typed and not yet left is read as the box will show it.
    d.click("SpinEdit3");
    d.press(Key::Tab);
    d.press(Key::ShiftTab);
    d.type("x");
    d.press(Key::Backspace);
    d.type("12345678");
    d.click("Button2");
    this->fullDraw();
    EXPECT_EQ(d.text("Label6"), "Jana     Mesto     10000000");
    EXPECT_EQ(d.text("Label8"), "Juro     Mesto     10000000");
}

TYPED_TEST_P(Behaviour, SpinArrowsStepByTheirIncrementWithinTheRange) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    struct Case {
        const char* spin;
        bool up;
        int presses;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"SpinEdit1", true, 1, "1100000"},  {"SpinEdit1", false, 12, "0"},
        {"SpinEdit2", true, 2, "700000"},   {"SpinEdit3", true, 1, "1250000"},
        {"SpinEdit3", true, 9, "10000000"}, {"SpinEdit3", false, 1, "9000000"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.presses; ++i)
            d.clickSpinArrow(c.spin, c.up);
        EXPECT_EQ(d.text(c.spin), c.shown) << c.spin << (c.up ? " up " : " down ") << c.presses;
    }
    d.click("SpinEdit2");
    d.press(Key::Up);
    EXPECT_EQ(d.text("SpinEdit2"), "800000") << "the Up key steps like the arrow";
    d.press(Key::Down);
    d.press(Key::Down);
    EXPECT_EQ(d.text("SpinEdit2"), "600000");
}

// Scrolling the winners page with the pointer over an amount must not change a prize: the wheel
// steps an amount box only while the box has the keyboard focus, by whole notches, and the page
// then stays; anywhere else the page scrolls.
TYPED_TEST_P(Behaviour, TheWheelStepsOnlyTheFocusedAmountAndElseScrollsThePage) {
    Driver& d = *this->driver;
    this->toWinnersPage();
    // Lower than the page with Back and Next, so that it scrolls, and high enough that the
    // amounts stay in view while it does.
    d.resizeWindow(645, 340);
    ASSERT_EQ(d.focused(), "Edit1");
    struct Case {
        const char* click; // clicked first, or nullptr
        const char* box;   // where the pointer is
        int delta;         // positive: away from the user, up the page
        const char* shown;
        bool pageScrolls;
    };
    constexpr int half = wheelNotch / 2;
    const std::vector<Case> cases{
        {nullptr, "SpinEdit1", -wheelNotch, "1000000", true},
        {nullptr, "SpinEdit2", wheelNotch, "500000", true},
        {nullptr, "SpinEdit3", -wheelNotch, "250000", true},
        {nullptr, "SpinEdit3", wheelNotch, "250000", true},
        {"SpinEdit2", "SpinEdit2", -wheelNotch, "400000", false},
        {nullptr, "SpinEdit2", half, "400000", false}, // half a notch waits for the other half
        {nullptr, "SpinEdit2", half, "500000", false},
        {nullptr, "SpinEdit3", -wheelNotch, "250000", true}, // the focus is in another box
        {nullptr, "SpinEdit1", wheelNotch, "1000000", true},
    };
    std::string focus = "Edit1";
    for (const auto& c : cases) {
        if (c.click != nullptr) {
            d.click(c.click);
            focus = c.click;
        }
        const std::optional<int> before = d.verticalScroll();
        d.wheel(c.box, c.delta);
        EXPECT_EQ(d.text(c.box), c.shown) << c.box << " " << c.delta;
        EXPECT_EQ(d.focused(), focus) << "the wheel moves no focus: " << c.box;
        if (before) {
            const int after = d.verticalScroll().value_or(0);
            if (!c.pageScrolls)
                EXPECT_EQ(after, *before) << "the page stays: " << c.box << " " << c.delta;
            else
                EXPECT_TRUE(c.delta > 0 ? after < *before : after > *before)
                    << "the page scrolls: " << c.box << " " << c.delta << ", from " << *before
                    << " to " << after;
        }
    }
}

TYPED_TEST_P(Behaviour, BackInASmallWindowShowsTheFocusedField) {
    Driver& d = *this->driver;
    // Far lower than the pages: the draw page scrolls down to its Draw button, and the winners
    // page must come back scrolled to its first name, which has the focus.
    d.resizeWindow(645, 220);
    this->toDrawPage();
    if (!d.verticalScroll())
        GTEST_SKIP() << "this front end draws no window that scrolls";
    ASSERT_EQ(d.focused(), "Button3");
    EXPECT_GT(*d.verticalScroll(), 0) << "the focused Draw button is scrolled into view";
    for (int press = 0; press < 6; ++press)
        d.press(Key::Space);
    ASSERT_TRUE(d.shown("Button1"));
    d.pressAlt('n');
    ASSERT_EQ(d.shownPage(), "vyherci");
    ASSERT_EQ(d.focused(), "Edit1");
    // The first name's top edge: the page area's 8 and the field's 56 pixels from the page's,
    // and the page area's frame of a few pixels between them. Left where the draw page was, the
    // window would stay scrolled by well over 100 pixels.
    constexpr int firstNameTop = 8 + 56;
    constexpr int pageAreaFrame = 8;
    EXPECT_LE(d.verticalScroll().value_or(0), firstNameTop + pageAreaFrame)
        << "the focused first name is out of sight, above the window";
}

TYPED_TEST_P(Behaviour, AcceleratorsWorkOnlyOnShownEnabledButtons) {
    Driver& d = *this->driver;
    d.pressAlt('n'); // Back is disabled on the intro
    EXPECT_EQ(d.shownPage(), "Uvod");
    d.pressAlt('A');
    EXPECT_EQ(d.shownPage(), "vyherci");
    d.pressAlt('n');
    EXPECT_EQ(d.shownPage(), "Uvod");
    d.pressAlt('a');
    d.pressAlt('a');
    EXPECT_EQ(d.shownPage(), "losuj");

    for (int press = 0; press < 5; ++press) {
        d.click("Button3");
        d.pressAlt('n');
        d.pressAlt('a');
        d.click("Button1");
        d.click("Button2");
        EXPECT_EQ(d.shownPage(), "losuj") << "Back and Next are hidden until the draw ends";
    }
    d.click("Button3");
    d.pressAlt('a');
    EXPECT_EQ(d.shownPage(), "losuj") << "Next stays disabled after the draw";
    d.pressAlt('n');
    EXPECT_EQ(d.shownPage(), "vyherci");
}

// A letter typed without Alt presses no button, though it is a button's underlined letter: on
// every page and whoever has the focus, a stray key neither turns the page nor runs the draw on.
TYPED_TEST_P(Behaviour, AStrayLetterPressesNoButton) {
    const auto focusOn = [this](const char* control) {
        for (int tab = 0; tab < 20 && this->driver->focused() != control; ++tab)
            this->driver->press(Key::Tab);
    };
    struct Case {
        const char* where;
        std::function<void()> reach;
        const char* focus; // who has the focus when the letters come
        const char* letters;
    };
    const std::vector<Case> cases{
        {"intro", [] {}, "", "aAnN"},
        {"intro, Next focused", [&] { focusOn("Button2"); }, "Button2", "aAnN"},
        {"winners page, Back focused",
         [&] {
             this->toWinnersPage();
             focusOn("Button1");
         },
         "Button1", "nNaA"},
        {"draw page, Draw focused", [this] { this->toDrawPage(); }, "Button3", "lLsSaAnN"},
        {"finished draw",
         [this] {
             this->toDrawPage();
             this->fullDraw();
         },
         "", "nNaAlL"},
    };
    for (const Case& c : cases) {
        this->driver.reset(); // one window at a time, as the program has
        this->driver = TypeParam::create();
        Driver& d = *this->driver;
        c.reach();
        ASSERT_EQ(d.focused(), c.focus) << c.where;
        const NavigationState navigation = this->navigation();
        const DrawState draw = this->drawState();
        d.type(c.letters);
        this->expectNavigation(navigation, c.where);
        this->expectDraw(draw, c.where);
        EXPECT_EQ(d.focused(), c.focus) << c.where;
    }
}

TYPED_TEST_P(Behaviour, TheWholeDemonstrationRunsFromTheKeyboard) {
    Driver& d = *this->driver;
    d.press(Key::Tab);
    EXPECT_EQ(d.focused(), "Button2") << "the intro has nothing to type into";
    d.press(Key::Enter);
    EXPECT_EQ(d.shownPage(), "vyherci");
    d.type("Eva");
    for (int i = 0; i < 9; ++i)
        d.press(Key::Tab); // past the nine entries to Next
    EXPECT_EQ(d.focused(), "Button2");
    d.press(Key::Space);
    EXPECT_EQ(d.shownPage(), "losuj");
    EXPECT_EQ(d.focused(), "Button3");
    for (int press = 0; press < 6; ++press) {
        d.press(press % 2 == 0 ? Key::Space : Key::Enter);
        d.tick();
    }
    EXPECT_EQ(d.text("Label3"), "Eva     Mesto     1000000");
    EXPECT_TRUE(d.shown("Label9"));
    d.press(Key::Space);
    d.press(Key::Enter);
    d.press(Key::Escape);
    EXPECT_EQ(d.shownPage(), "losuj") << "a stray key must not take the audience off the result";
    EXPECT_TRUE(d.shown("Label9"));
    d.press(Key::Tab);
    EXPECT_EQ(d.focused(), "Button1") << "Back is the one control left to use";
    d.press(Key::Enter);
    EXPECT_EQ(d.shownPage(), "vyherci");
}

// A screen reader names every field by its column and row, and every button by its caption
// with the shortcut that its underlined letter gives.
TYPED_TEST_P(Behaviour, AScreenReaderNamesEveryFieldAndButton) {
    Driver& d = *this->driver;
    struct Case {
        const char* control;
        const char* name;
        const char* shortcut;
    };
    const std::vector<Case> cases{
        {"Button1", "<< Naspäť", "Alt+N"},
        {"Button2", "Ďalej >>", "Alt+A"},
        {"Edit1", "Meno výhercu 1", ""},
        {"Edit2", "Bydlisko 1", ""},
        {"SpinEdit1", "Výherná čiastka 1", ""},
        {"Edit3", "Meno výhercu 2", ""},
        {"Edit4", "Bydlisko 2", ""},
        {"SpinEdit2", "Výherná čiastka 2", ""},
        {"Edit5", "Meno výhercu 3", ""},
        {"Edit6", "Bydlisko 3", ""},
        {"SpinEdit3", "Výherná čiastka 3", ""},
        {"Button3", "LOSUJ !!!", ""},
    };
    if (!d.readByAScreenReader())
        GTEST_SKIP() << "no screen reader reads this front end: the names are read where one does";
    this->toWinnersPage();
    for (const auto& c : cases) {
        EXPECT_EQ(d.accessibleName(c.control), c.name) << c.control;
        EXPECT_EQ(d.shortcut(c.control), c.shortcut) << c.control;
    }
    // A winner line is named as it shows, every "&" included.
    d.type("&&R&D");
    d.click("Button2");
    this->fullDraw();
    EXPECT_EQ(d.accessibleName("Label3"), "&&R&D     Mesto     1000000");
    EXPECT_EQ(d.accessibleName("Label9"), "Šťastným výhercom gratulujeme !!!");
}

// Pointed at, as a screen reader's mouse review or touch exploration asks, every text, field and
// button that shows answers with the name it is read by, on every page.
TYPED_TEST_P(Behaviour, AScreenReaderPointsAtEveryTextFieldAndButton) {
    Driver& d = *this->driver;
    if (!d.readByAScreenReader())
        GTEST_SKIP() << "no screen reader reads this front end";
    const std::vector<std::vector<const char*>> pages{
        {"StaticText1", "StaticText2", "StaticText3", "Label10", "Button2"},
        {"Label1", "Edit1", "Edit2", "SpinEdit1", "Edit3", "Edit4", "SpinEdit2", "Edit5", "Edit6",
         "SpinEdit3", "Button1", "Button2"},
        {"Label2", "Button3"},
    };
    for (const auto& controls : pages) {
        for (const char* control : controls) {
            ASSERT_TRUE(d.shown(control)) << control;
            EXPECT_EQ(d.pointedAt(control), d.accessibleName(control)) << control;
        }
        d.click("Button2"); // the next page (the message box opens and closes on the last)
    }
}

TYPED_TEST_P(Behaviour, AFailedTickerStartIsReportedAndChangesNothing) {
    Driver& d = *this->driver;
    this->toDrawPage();
    d.exhaustTimers();
    d.click("Button3");
    EXPECT_EQ(d.timerErrorsReported(), 1);
    this->expectDraw({false, "LOSUJ !!!", true, {"", "", ""}, false, false, false},
                     "after a failed start");
}

REGISTER_TYPED_TEST_SUITE_P(
    Behaviour, OpensOnTheIntroWithOnlyNextUsable, FixedTextsShowTheirSpacesAndDiacritics,
    NextAndBackMoveOnePageAtATime, TheMessageOpensOnlyOnceTheDrawPageShows,
    TheMessageBoxClosesWithEnterEscapeSpaceOrOk, SixPressesRevealTheThreeWinnersInOrder,
    TheNumberRacesOnlyWhileTheTickerRuns, BackAfterTheDrawResetsItAndASecondDrawContinuesTheNumbers,
    EntriesTypedByTheOperatorAreWhatTheAudienceSees, EditsStopAtTheirLengthLimits,
    SpinBoxesTakeDigitsAndShowTheAmountThatWillBeDrawn,
    SpinArrowsStepByTheirIncrementWithinTheRange,
    TheWheelStepsOnlyTheFocusedAmountAndElseScrollsThePage, BackInASmallWindowShowsTheFocusedField,
    AcceleratorsWorkOnlyOnShownEnabledButtons, AStrayLetterPressesNoButton,
    TheWholeDemonstrationRunsFromTheKeyboard, AScreenReaderNamesEveryFieldAndButton,
    AScreenReaderPointsAtEveryTextFieldAndButton, AFailedTickerStartIsReportedAndChangesNothing);

} // namespace behaviour
