// Screenshots of each page and of the finished draw, for people to look at: the window as the
// program drew it, frame included, written as BMP files into the folder that ctest runs this in
// (a later step turns them into PNG).
#include "win32_driver.h"

#include "ui/win32/win32_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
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

// The window as drawn, with a box it owns on top of it, as 24-bit BMP. It is read from the
// windows themselves rather than from the screen, which Wine updates a little later.
void saveScreenshot(HWND window, const std::string& name, HWND box = nullptr) {
    for (HWND drawn : {window, box}) {
        if (drawn != nullptr)
            RedrawWindow(drawn, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    RECT place{};
    GetWindowRect(window, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    drawInto(memory, POINT{place.left, place.top}, window);
    if (box != nullptr)
        drawInto(memory, POINT{place.left, place.top}, box);
    SelectObject(memory, previous);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3U;
    std::vector<char> pixels(rowBytes * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    ASSERT_TRUE(out.good()) << name;
}

TEST(Screenshots, EachPageAndTheFinishedDraw) {
    behaviour::Win32Driver driver;
    HWND window = driver.window().window();
    saveScreenshot(window, "win32-1-intro");

    driver.click("Button2");
    driver.type("Ľudmila Šťúr");
    saveScreenshot(window, "win32-2-winners");

    driver.onMessageBox([&](behaviour::MessageBox& box) {
        saveScreenshot(window, "win32-3-message", GetActiveWindow());
        box.press(Key::Enter);
    });
    driver.click("Button2");
    driver.click("Button3");
    for (int tick = 0; tick < 3; ++tick)
        driver.tick();
    saveScreenshot(window, "win32-4-racing");

    driver.click("Button3");
    for (int press = 1; press < 6; ++press) {
        driver.click("Button3");
        driver.tick();
    }
    saveScreenshot(window, "win32-5-finished");
}

} // namespace
