/*
 * Copies part of a window's client area into memory once, in the constructor, and answers every
 * later question from that copy, so later drawing does not show. Pixels are kept as 0x00RRGGBB
 * while callers pass COLORREF, whose red is the low byte: packed() converts one way and at() the
 * other. Counting and the bounds searches compare stored values directly; saving goes through
 * at().
 */
#include "window_pixels.h"

#include <algorithm>
#include <fstream>

namespace behaviour {

namespace {
// RGB(255, 128, 0) is 0x000080FF as a COLORREF and becomes 0x00FF8000 here.
DWORD packed(COLORREF colour) {
    return (static_cast<DWORD>(GetRValue(colour)) << 16) |
           (static_cast<DWORD>(GetGValue(colour)) << 8) | GetBValue(colour);
}
} // namespace

WindowPixels::WindowPixels(HWND window, const RECT& area)
    : width_(area.right - area.left), height_(area.bottom - area.top) {
    // Without RDW_INVALIDATE only areas already waiting for a repaint are painted, at once and
    // without the message loop.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    BITMAPINFO info{};
    // The negative height puts the top row first in memory, and 32-bit pixels leave no padding
    // between rows.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, source, area.left, area.top, SRCCOPY);
    // GDI may batch the BitBlt, so it must finish before the bits are read directly.
    GdiFlush();
    const auto* read = static_cast<const DWORD*>(bits);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // The top byte of a BI_RGB pixel has no defined value; clearing it lets whole values be
    // compared.
    std::transform(read, read + pixels_.size(), pixels_.begin(),
                   [](DWORD pixel) { return pixel & 0xFFFFFFU; });
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
}

COLORREF WindowPixels::at(int x, int y) const {
    const DWORD pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int WindowPixels::count(COLORREF colour) const {
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), packed(colour)));
}

RECT WindowPixels::boundsOf(COLORREF colour) const {
    return bounds(colour, true);
}

RECT WindowPixels::boundsOfAllBut(COLORREF colour) const {
    return bounds(colour, false);
}

RECT WindowPixels::bounds(COLORREF colour, bool ofTheColour) const {
    const DWORD wanted = packed(colour);
    // Starts inside out, so the first match sets all four edges: a lone pixel at (3, 5) gives {3,
    // 5, 4, 6}.
    RECT bounds{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if ((pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)] == wanted) != ofTheColour)
                continue;
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.top = std::min<LONG>(bounds.top, y);
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
        }
    }
    return bounds.right > bounds.left ? bounds : RECT{};
}

bool WindowPixels::saveBmp(const std::string& path) const {
    // Rows bottom first, blue green red, each padded to four bytes.
    const DWORD rowBytes = (static_cast<DWORD>(width_) * 3 + 3) & ~3U;
    // A width of 5 needs 15 bytes, rounded up to 16; the vector's zeros fill the padding.
    std::vector<char> rows(rowBytes * static_cast<DWORD>(height_));
    for (int y = 0; y < height_; ++y) {
        char* row = rows.data() + static_cast<std::size_t>(height_ - 1 - y) * rowBytes;
        for (int x = 0; x < width_; ++x) {
            const COLORREF colour = at(x, y);
            row[x * 3] = static_cast<char>(GetBValue(colour));
            row[x * 3 + 1] = static_cast<char>(GetGValue(colour));
            row[x * 3 + 2] = static_cast<char>(GetRValue(colour));
        }
    }
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = height_;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    return out.good();
}

} // namespace behaviour
