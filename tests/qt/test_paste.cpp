// Pasting through the clipboard: a one-line entry keeps the first line of the text without
// control characters, an amount box only the characters it takes, and the limits hold.
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, APasteKeepsTheFirstLineWithoutControlCharactersWithinTheLimits) {
    struct Case {
        const char* control;
        int tabs; // from Edit1, which Next focuses with its text selected
        const char* pasted;
        const char* kept;
    };
    const Case cases[]{
        {"Edit1", 0, "Mária\tKováčová\r\nsecond line", "MáriaKováčov"},
        {"Edit2", 1, "Banská Bystrica", "Banská Bys"},
        {"SpinEdit1", 2, "1 000 000 €\n7", "1000000"},
        {"Edit3", 3, "\n", "Jana"}, // nothing to paste leaves the text as it was
    };
    for (const Case& c : cases) {
        driver.click("Button1");
        driver.click("Button2");
        for (int i = 0; i < c.tabs; ++i)
            driver.press(behaviour::Key::Tab);
        ASSERT_EQ(driver.focused(), c.control);
        driver.paste(c.pasted);
        EXPECT_EQ(driver.text(c.control), c.kept) << c.control;
    }
}

} // namespace
