// A letter typed without Alt presses no button, although the dialog manager would take it as the
// button's mnemonic: a stray key never turns the page, on any page and whoever has the focus.
#include "win32_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace behaviour {
namespace {

struct StrayLetter {
    const char* where;
    std::function<void(Win32Driver&)> reach;
    const char* focus; // who holds the focus when the letter comes
    const char* letters;
};

// Names the case in test listings, instead of the bytes of the struct.
void PrintTo(const StrayLetter& letter, std::ostream* out) {
    *out << letter.where;
}

void finishDraw(Win32Driver& d) {
    d.click("Button2");
    d.click("Button2");
    for (int press = 0; press < 6; ++press)
        d.click("Button3");
}

class StrayLetters : public testing::TestWithParam<StrayLetter> {};

TEST_P(StrayLetters, TurnNoPage) {
    Win32Driver d;
    GetParam().reach(d);
    const std::string page = d.shownPage();
    const std::string lines = d.text("Label3") + d.text("Label6") + d.text("Label8");
    ASSERT_EQ(d.focused(), GetParam().focus);
    d.type(GetParam().letters);
    EXPECT_EQ(d.shownPage(), page);
    EXPECT_EQ(d.text("Label3") + d.text("Label6") + d.text("Label8"), lines);
}

INSTANTIATE_TEST_SUITE_P(Win32, StrayLetters,
                         testing::Values(StrayLetter{"intro", [](Win32Driver&) {}, "", "aAnN"},
                                         StrayLetter{"finished draw", finishDraw, "", "nNaAlL"}),
                         [](const testing::TestParamInfo<StrayLetter>& letter) {
                             std::string name = letter.param.where;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace behaviour
