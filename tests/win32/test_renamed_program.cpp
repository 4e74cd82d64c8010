// Run by ctest as a renamed copy of this program (see CMakeLists.txt): the message box's title
// follows the executable's file name, whatever it is.
#include "win32_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(RenamedProgram, TheMessageBoxIsTitledAfterTheExecutablesFileName) {
    const char* expected = std::getenv("KALMISENO_EXPECTED_TITLE");
    ASSERT_NE(expected, nullptr) << "ctest names the title that the copy's file name gives";
    behaviour::Win32Driver driver;
    std::string title;
    driver.onMessageBox([&](behaviour::MessageBox& box) {
        title = box.title();
        box.press(behaviour::Key::Enter);
    });
    driver.click("Button2");
    driver.click("Button2");
    EXPECT_EQ(title, expected);
}

} // namespace
