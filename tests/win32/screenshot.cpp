/*
 * Repaints a window and an optional box, copies both into one memory bitmap, and reads that back
 * as 24-bit rows that go to a BMP file and to the caller. The returned Shot keeps the window's
 * screen origin, so later pixel checks use screen coordinates and need neither the window nor the
 * file.
 */
#include "screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace behaviour {

namespace {

// Copies what a window has drawn, frame included, into the bitmap at its place on the screen.
void drawInto(HDC target, POINT origin, HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    HDC source = GetWindowDC(window);
    BitBlt(target, place.left - origin.x, place.top - origin.y, place.right - place.left,
           place.bottom - place.top, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
}

} // namespace

COLORREF Shot::at(int x, int y) const {
    // Rows are stored bottom first: with origin.y 20 and height 100, y 20 is row 99 and y 119 is
    // row 0.
    const std::size_t row = static_cast<std::size_t>(height - 1 - (y - origin.y));
    const std::size_t first = row * rowBytes + static_cast<std::size_t>(x - origin.x) * 3;
    const auto byte = [&](std::size_t i) { return static_cast<BYTE>(pixels[first + i]); };
    return RGB(byte(2), byte(1), byte(0));
}

Shot saveScreenshot(HWND window, const std::string& name, HWND box) {
    // RDW_UPDATENOW has the painting done before the call returns, so the copy below doesn't pick
    // up stale content.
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
    // The box goes second so that it covers the window; whatever of it lies outside the window's
    // rectangle is clipped away.
    drawInto(memory, shot.origin, window);
    if (box != nullptr)
        drawInto(memory, shot.origin, box);
    // GetDIBits requires that the bitmap not be selected into a device context.
    SelectObject(memory, previous);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = shot.width;
    info.biHeight = shot.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    shot.rowBytes = (static_cast<DWORD>(shot.width) * 3 + 3) & ~3U;
    shot.pixels.resize(shot.rowBytes * static_cast<DWORD>(shot.height));
    // The bare header can stand in for a BITMAPINFO because 24-bit pixels have no colour table to
    // fill in.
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
    // A file that could not be opened or written fails the test here, yet the shot is still
    // returned.
    EXPECT_TRUE(out.good()) << name;
    return shot;
}

int pixelsOf(const Shot& shot, const RECT& area, COLORREF colour) {
    int count = 0;
    // Clipping keeps at() within the stored pixels; an area wholly outside the shot counts 0.
    for (int y = std::max<int>(area.top, shot.origin.y);
         y < std::min<int>(area.bottom, shot.origin.y + shot.height); ++y) {
        for (int x = std::max<int>(area.left, shot.origin.x);
             x < std::min<int>(area.right, shot.origin.x + shot.width); ++x)
            count += shot.at(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace behaviour
