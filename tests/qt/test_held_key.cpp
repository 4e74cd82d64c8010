// A key held down on a button presses it once: a held Enter or Space on Draw must not start and
// stop the draw again and again in front of the audience.
#include "input_events.h"
#include "window_fixture.h"

#include <QWindow>

namespace {

TEST_F(WindowTest, AHeldKeyOnDrawIsOnePress) {
    struct Case {
        const char* key;
        Qt::Key code;
        const char* text;
    };
    const Case cases[]{{"Enter", Qt::Key_Return, "\r"}, {"Space", Qt::Key_Space, " "}};
    toDrawPage();
    ASSERT_EQ(driver.focused(), "Button3");
    for (const Case& c : cases) {
        const bool racingBefore = driver.tickerRunning();
        qtinput::hold(*window.windowHandle(), c.code, QString::fromLatin1(c.text), 20);
        EXPECT_NE(driver.tickerRunning(), racingBefore) << c.key << " held: one press, not 21";
    }
    EXPECT_EQ(driver.text("Label3"), "Jožo     Mesto     1000000") << "one start, one stop";
    EXPECT_EQ(driver.text("Label6"), "");
}

} // namespace
