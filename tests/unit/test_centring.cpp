#include "ui/centring.h"

#include <gtest/gtest.h>

namespace {

// The window (645 x 444) on desktops of one monitor and of two, and on one smaller than itself.
TEST(Centring, TheWindowStandsInTheMiddleOfTheWholeDesktop) {
    struct Case {
        ui::Rect desktop;
        ui::Rect expected;
    };
    const Case cases[] = {
        {{0, 0, 1024, 768}, {189, 162, 645, 444}},
        {{0, 0, 3840, 1080}, {1597, 318, 645, 444}},     // two monitors side by side
        {{-1920, 0, 3840, 1080}, {-323, 318, 645, 444}}, // the second one left of the first
        {{0, 0, 600, 400}, {-22, -22, 645, 444}},        // overhangs evenly
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::centredOn(c.desktop, 645, 444), c.expected)
            << c.desktop.left << ',' << c.desktop.top << ' ' << c.desktop.width << 'x'
            << c.desktop.height;
}

} // namespace
