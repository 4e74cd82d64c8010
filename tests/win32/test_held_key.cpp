// A key held down on Draw is one press, however long the keyboard repeats it: the audience never
// sees a burst of starts and stops, nor winners revealed faster than the presenter pressed.
#include "win32_driver.h"

#include <gtest/gtest.h>

#include <ostream>

namespace behaviour {
namespace {

struct HeldKey {
    Key key;
    const char* name;
};

// Names the case in test listings, instead of the bytes of the key.
void PrintTo(const HeldKey& held, std::ostream* out) {
    *out << held.name;
}

class HeldKeyOnDraw : public testing::TestWithParam<HeldKey> {};

TEST_P(HeldKeyOnDraw, IsOnePress) {
    Win32Driver d;
    d.click("Button2");
    d.click("Button2");
    ASSERT_EQ(d.focused(), "Button3");
    constexpr int repeats = 25; // about a second of the keyboard's auto-repeat

    d.hold(GetParam().key, repeats);
    EXPECT_TRUE(d.tickerRunning()) << "the first hold starts the number";
    EXPECT_EQ(d.text("Button3"), "STOP");
    EXPECT_EQ(d.text("Label3"), "") << "and reveals nobody";

    d.tick();
    d.hold(GetParam().key, repeats);
    EXPECT_FALSE(d.tickerRunning()) << "the second hold stops it";
    EXPECT_NE(d.text("Label3"), "") << "and reveals the first winner";
    EXPECT_EQ(d.text("Label6"), "") << "only the first";
}

INSTANTIATE_TEST_SUITE_P(Win32, HeldKeyOnDraw,
                         testing::Values(HeldKey{Key::Space, "Space"},
                                         HeldKey{Key::Enter, "Enter"}),
                         [](const testing::TestParamInfo<HeldKey>& held) {
                             return held.param.name;
                         });

} // namespace
} // namespace behaviour
