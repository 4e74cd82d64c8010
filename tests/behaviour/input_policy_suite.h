// What each input does in each place, read from the window: keys with modifiers, a modifier
// alone, a held paste, and every path a text comes in by. Written once, a named row each, and
// registered by every front end:
//
//   const bool policy = registerRows<QtDriverFactory>("Qt", inputPolicyTable(paths));
#pragma once

#include "behaviour/driver.h"
#include "behaviour/named_rows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace behaviour {

namespace policy {
// The winners page with the focus in the first name (its text selected), or in the first amount.
inline void inFirstName(Driver& d) {
    d.click("Button2");
    ASSERT_EQ(d.focused(), "Edit1");
}
inline void inFirstAmount(Driver& d) {
    inFirstName(d);
    d.press(Key::Tab);
    d.press(Key::Tab);
    ASSERT_EQ(d.focused(), "SpinEdit1");
    ASSERT_TRUE(d.wholeTextSelected("SpinEdit1"));
}
inline void onDrawPage(Driver& d) {
    d.click("Button2");
    d.click("Button2"); // the message box opens, and Enter closes it
    ASSERT_EQ(d.shownPage(), "losuj");
}

inline const char* nameOf(PastePath path) {
    switch (path) {
    case PastePath::Keys:
        return "Ctrl+V";
    case PastePath::Menu:
        return "the menu";
    case PastePath::MiddleClick:
        return "the middle button";
    case PastePath::Drop:
        return "a drop";
    }
    return "";
}

} // namespace policy

// The paths by which the front end's fields take a text. A Windows edit has no middle-button paste
// and takes no drop; Qt's amount box takes no drop either. Every path that a platform knows at all
// leaves an amount as it was when the text brings nothing it takes.
struct PastePaths {
    std::initializer_list<PastePath> all;
    std::initializer_list<PastePath> names;
    std::initializer_list<PastePath> amounts;
};

inline RowTable inputPolicyTable(PastePaths paths) {
    using namespace policy;
    RowTable table{"InputPolicy", {}};
    auto& rows = table.rows;
    // Keys with a modifier are shortcuts: none of them is a presenter's key.
    rows.push_back({"Ctrl+F5 does not present", [](Driver& d) {
                        d.pressWith(Modifier::Ctrl, ShowKey::F5);
                        EXPECT_FALSE(d.presenting());
                        d.pressShowKey(ShowKey::F5);
                        EXPECT_TRUE(d.presenting()) << "F5 alone presents";
                    }});
    rows.push_back({"Ctrl+Page Down on the audience page draws nothing", [](Driver& d) {
                        onDrawPage(d);
                        for (const ShowKey key : {ShowKey::PageDown, ShowKey::Right}) {
                            d.pressWith(Modifier::Ctrl, key);
                            EXPECT_FALSE(d.tickerRunning());
                        }
                        d.pressShowKey(ShowKey::PageDown);
                        EXPECT_TRUE(d.tickerRunning()) << "Page Down alone draws";
                    }});
    rows.push_back({"Ctrl+B leaves the screen as it is", [](Driver& d) {
                        onDrawPage(d);
                        d.pressShowKey(ShowKey::F5);
                        for (const ShowKey key : {ShowKey::B, ShowKey::Period}) {
                            d.pressWith(Modifier::Ctrl, key);
                            EXPECT_FALSE(d.blackScreen());
                        }
                        d.pressShowKey(ShowKey::B);
                        EXPECT_TRUE(d.blackScreen()) << "B alone blacks the screen";
                    }});
    rows.push_back({"Shift or Ctrl alone keeps the screen black", [](Driver& d) {
                        onDrawPage(d);
                        d.pressShowKey(ShowKey::F5);
                        d.pressShowKey(ShowKey::B);
                        for (const Modifier modifier : {Modifier::Shift, Modifier::Ctrl}) {
                            d.pressModifier(modifier);
                            EXPECT_TRUE(d.blackScreen());
                        }
                        d.pressShowKey(ShowKey::Left);
                        EXPECT_FALSE(d.blackScreen()) << "a key brings the show back";
                    }});
    rows.push_back({"Ctrl with an arrow does not step an amount", [](Driver& d) {
                        inFirstAmount(d);
                        for (const Key key : {Key::Up, Key::Down}) {
                            d.pressWith(Modifier::Ctrl, key);
                            EXPECT_EQ(d.text("SpinEdit1"), "1000000");
                        }
                        d.press(Key::Down);
                        EXPECT_NE(d.text("SpinEdit1"), "1000000") << "Down alone steps";
                    }});
    rows.push_back({"a held Ctrl+V pastes once", [](Driver& d) {
                        inFirstName(d);
                        d.holdPaste("Eva", 4);
                        EXPECT_EQ(d.text("Edit1"), "Eva");
                    }});
    // Every path a text comes in by keeps the one rule of a paste.
    for (const PastePath path : paths.all) {
        rows.push_back({"nothing an amount takes leaves it by " + std::string(nameOf(path)),
                        [path](Driver& d) {
                            inFirstAmount(d);
                            d.pasteBy(path, "abc");
                            EXPECT_EQ(d.text("SpinEdit1"), "1000000");
                            d.press(Key::Tab);
                            EXPECT_EQ(d.text("SpinEdit1"), "1000000") << "once left";
                        }});
    }
    for (const PastePath path : paths.names) {
        rows.push_back(
            {"a name takes the first line by " + std::string(nameOf(path)), [path](Driver& d) {
                 inFirstName(d);
                 d.pasteBy(path, "Eva\tMária\r\nAdam");
                 const std::string name = d.text("Edit1");
                 EXPECT_NE(name.find("EvaMária"), std::string::npos) << name;
                 EXPECT_EQ(name.find("Adam"), std::string::npos) << name;
             }});
    }
    for (const PastePath path : paths.amounts) {
        rows.push_back(
            {"an amount takes the digits of the first line by " + std::string(nameOf(path)),
             [path](Driver& d) {
                 inFirstAmount(d);
                 d.pasteBy(path, "12abc3\n45");
                 const std::string amount = d.text("SpinEdit1");
                 EXPECT_NE(amount.find("123"), std::string::npos) << amount;
                 EXPECT_EQ(amount.find("45"), std::string::npos) << amount;
                 EXPECT_EQ(amount.find_first_not_of("0123456789"), std::string::npos) << amount;
             }});
    }
    return table;
}

} // namespace behaviour
