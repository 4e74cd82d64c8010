// Screenshots of each page and of the finished draw, for people to look at: the window as the
// program drew it, frame included, written as BMP files into the folder that ctest runs this in
// (a later step turns them into PNG). This program carries the program's own resources (icon,
// version record, manifest), so the frame shows what the program's shows. The pixels a user would
// notice first are checked in the captured bitmap, each at the place that a screen reader is told
// for its control, and the frame against the shipped program's icon (ctest names its file in
// KALMISENO_PROGRAM).
#include "win32_driver.h"

#include "frame_checks.h"
#include "screenshot.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/wide_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using behaviour::Key;
using behaviour::pixelsOf;
using behaviour::saveScreenshot;
using behaviour::Shot;

// The shipped program's icon at the size a title bar shows, read from its file.
class ProgramIcon {
public:
    ProgramIcon() {
        const char* path = std::getenv("KALMISENO_PROGRAM");
        if (path != nullptr)
            module_ = LoadLibraryExW(ui::win32::widen(path).c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (module_ != nullptr)
            icon_ = static_cast<HICON>(LoadImageW(module_, L"MAINICON", IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    ProgramIcon(const ProgramIcon&) = delete;
    ProgramIcon& operator=(const ProgramIcon&) = delete;
    ~ProgramIcon() {
        if (icon_ != nullptr)
            DestroyIcon(icon_);
        if (module_ != nullptr)
            FreeLibrary(module_);
    }
    HICON handle() const { return icon_; }

private:
    HMODULE module_ = nullptr;
    HICON icon_ = nullptr;
};

// The frame as Wine draws it: the program's icon, and the buttons' glyphs from Marlett.
void expectTheProgramsFrame(const Shot& shot, HWND window) {
    const ProgramIcon icon;
    ASSERT_NE(icon.handle(), nullptr) << "KALMISENO_PROGRAM names the program, with its icon";
    EXPECT_TRUE(behaviour::titleBarShowsIcon(shot, window, icon.handle()));
    EXPECT_TRUE(behaviour::fontInstalled(L"Marlett")) << "the frame buttons' font";
    EXPECT_TRUE(behaviour::closeButtonShowsACross(shot, window));
}

// Where a control shows on the screen, as a screen reader is told.
RECT placeOf(const behaviour::Win32Driver& driver, std::string_view control) {
    return driver.accessible(control).place;
}

// A static edge, one pixel wide: shadow above and to the left, highlight below and to the right.
void expectSunken(const Shot& shot, const RECT& box, std::string_view control) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const auto line = [&](LONG left, LONG top, LONG right, LONG bottom, COLORREF colour) {
        return pixelsOf(shot, RECT{left, top, right, bottom}, colour);
    };
    // The corners belong to either line, so each line is checked one pixel short of them.
    EXPECT_GE(line(box.left, box.top, box.right, box.top + 1, shadow), width - 1) << control;
    EXPECT_GE(line(box.left, box.top, box.left + 1, box.bottom, shadow), height - 1) << control;
    EXPECT_GE(line(box.left, box.bottom - 1, box.right, box.bottom, light), width - 1) << control;
    EXPECT_GE(line(box.right - 1, box.top, box.right, box.bottom, light), height - 1) << control;
}

TEST(Screenshots, EachPageAndTheFinishedDraw) {
    behaviour::Win32Driver driver;
    HWND window = driver.window().window();
    const Shot intro = saveScreenshot(window, "win32-1-intro");
    expectTheProgramsFrame(intro, window);
    for (const char* text : {"StaticText1", "StaticText2", "StaticText3"})
        expectSunken(intro, placeOf(driver, text), text);
    EXPECT_GT(pixelsOf(intro, placeOf(driver, "StaticText1"), RGB(0, 128, 0)), 100)
        << "the green introduction";

    driver.click("Button2");
    driver.type("Ľudmila Šťúr");
    saveScreenshot(window, "win32-2-winners");

    driver.onMessageBox([&](behaviour::MessageBox& box) {
        saveScreenshot(window, "win32-3-message", GetActiveWindow());
        EXPECT_EQ(box.title(), "Kalmiseno") << "the picture shows the title the audience sees";
        box.press(Key::Enter);
    });
    driver.click("Button2");
    driver.click("Button3");
    for (int tick = 0; tick < 3; ++tick)
        driver.tick();
    const Shot racing = saveScreenshot(window, "win32-4-racing");
    const RECT number = placeOf(driver, "Label2");
    EXPECT_GT(pixelsOf(racing, number, RGB(0, 255, 0)), 1000) << "the big lime number";
    const int numberArea = (number.right - number.left) * (number.bottom - number.top);
    EXPECT_GT(pixelsOf(racing, number, GetSysColor(COLOR_3DDKSHADOW)), numberArea / 2)
        << "on its dark box";
    EXPECT_EQ(pixelsOf(racing, placeOf(driver, "Label9"), RGB(255, 255, 0)), 0)
        << "no congratulation yet";

    driver.click("Button3");
    for (int press = 1; press < 6; ++press) {
        driver.click("Button3");
        driver.tick();
    }
    const Shot finished = saveScreenshot(window, "win32-5-finished");
    EXPECT_GT(pixelsOf(finished, placeOf(driver, "Label9"), RGB(255, 255, 0)), 30)
        << "the yellow congratulation";
    EXPECT_GT(pixelsOf(finished, placeOf(driver, "Label3"), RGB(0, 0, 255)), 100)
        << "the first winner's blue line";
}

} // namespace
