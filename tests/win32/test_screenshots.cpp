// Screenshots of each page and of the finished draw, for people to look at: the window as the
// program drew it, frame included, written as BMP files into the folder that ctest runs this in
// (a later step turns them into PNG). The pixels a user would notice first are checked in the
// captured bitmap, each at the place that a screen reader is told for its control.
#include "win32_driver.h"

#include "ui/win32/win32_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using behaviour::Key;

// Copies what a window has drawn, frame included, into the bitmap at its place on the screen.
void drawInto(HDC target, POINT origin, HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    HDC source = GetWindowDC(window);
    BitBlt(target, place.left - origin.x, place.top - origin.y, place.right - place.left,
           place.bottom - place.top, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
}

// A screenshot's pixels, as a 24-bit BMP stores them (bottom row first, blue green red), and
// where its top-left corner is on the screen.
struct Shot {
    POINT origin{};
    int width = 0;
    int height = 0;
    DWORD rowBytes = 0;
    std::vector<char> pixels;

    // The colour at a point of the screen.
    COLORREF at(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(height - 1 - (y - origin.y));
        const std::size_t at = row * rowBytes + static_cast<std::size_t>(x - origin.x) * 3;
        const auto byte = [&](std::size_t i) { return static_cast<BYTE>(pixels[at + i]); };
        return RGB(byte(2), byte(1), byte(0));
    }
};

// How many pixels inside the screen rectangle, clipped to the shot, have exactly this colour.
int pixelsOf(const Shot& shot, const RECT& area, COLORREF colour) {
    int count = 0;
    for (int y = std::max<int>(area.top, shot.origin.y);
         y < std::min<int>(area.bottom, shot.origin.y + shot.height); ++y) {
        for (int x = std::max<int>(area.left, shot.origin.x);
             x < std::min<int>(area.right, shot.origin.x + shot.width); ++x)
            count += shot.at(x, y) == colour ? 1 : 0;
    }
    return count;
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

// The window as drawn, with a box it owns on top of it, saved as 24-bit BMP. It is read from the
// windows themselves rather than from the screen, which Wine updates a little later.
Shot saveScreenshot(HWND window, const std::string& name, HWND box = nullptr) {
    for (HWND drawn : {window, box}) {
        if (drawn != nullptr)
            RedrawWindow(drawn, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    RECT place{};
    GetWindowRect(window, &place);
    Shot shot;
    shot.origin = POINT{place.left, place.top};
    shot.width = place.right - place.left;
    shot.height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, shot.width, shot.height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    drawInto(memory, shot.origin, window);
    if (box != nullptr)
        drawInto(memory, shot.origin, box);
    SelectObject(memory, previous);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = shot.width;
    info.biHeight = shot.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    shot.rowBytes = (static_cast<DWORD>(shot.width) * 3 + 3) & ~3U;
    shot.pixels.resize(shot.rowBytes * static_cast<DWORD>(shot.height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(shot.height), shot.pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(shot.pixels.size());
    std::ofstream out(name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(shot.pixels.data(), static_cast<std::streamsize>(shot.pixels.size()));
    EXPECT_TRUE(out.good()) << name;
    return shot;
}

TEST(Screenshots, EachPageAndTheFinishedDraw) {
    behaviour::Win32Driver driver;
    HWND window = driver.window().window();
    const Shot intro = saveScreenshot(window, "win32-1-intro");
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
