/*
 * Judges a window's frame by the pixels of a picture. The icon check slides the icon over the left
 * end of the title bar and wants one place where its opaque pixels all match. The close button
 * check isolates the rightmost dark glyph and tests its symmetry. Both take their search area from
 * titleBar and work in screen coordinates; the font check only asks GDI.
 */
#include "frame_checks.h"

#include <algorithm>
#include <vector>

namespace behaviour {

namespace {

constexpr int iconSize = 16;
// How far into the title bar the icon may sit: past the frame and a margin, well short of the
// title's text.
constexpr int iconSearchWidth = 48;

// The title bar on the screen: the window's top edge down to its client area.
RECT titleBar(const Shot& shot, HWND window) {
    // The bar's other three edges come from the picture, so it has to show the whole window and
    // not just the client area.
    POINT client{0, 0};
    ClientToScreen(window, &client);
    return RECT{shot.origin.x, shot.origin.y, shot.origin.x + shot.width, client.y};
}

// The icon's pixels, top row first, blue green red alpha; a pixel is opaque where its alpha is
// full, or for an icon without alpha where its mask is clear.
struct IconPixels {
    std::vector<RGBQUAD> colour;
    std::vector<bool> opaque;
};

IconPixels readIcon(HICON icon) {
    IconPixels read;
    ICONINFO info{};
    // On failure both lists stay empty, which titleBarShowsIcon reports as an icon without opaque
    // pixels.
    if (!GetIconInfo(icon, &info))
        return read;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = iconSize;
    format.bmiHeader.biHeight = -iconSize; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    std::vector<RGBQUAD> mask(iconSize * iconSize);
    read.colour.resize(iconSize * iconSize);
    GetDIBits(screen, info.hbmColor, 0, iconSize, read.colour.data(), &format, DIB_RGB_COLORS);
    // The mask is read as 32-bit colour too, so a clear mask bit becomes a black pixel, with blue
    // 0.
    GetDIBits(screen, info.hbmMask, 0, iconSize, mask.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetIconInfo makes new bitmaps for its caller, who has to delete them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // An icon without alpha reads as 0 in every reserved byte; taken as alpha, that would make the
    // whole icon transparent.
    const bool hasAlpha = std::any_of(read.colour.begin(), read.colour.end(),
                                      [](const RGBQUAD& pixel) { return pixel.rgbReserved != 0; });
    // With alpha, only 255 counts. A pixel at 128 is blended with the title bar behind it, so its
    // colour on the screen cannot be foretold.
    for (std::size_t i = 0; i < read.colour.size(); ++i)
        read.opaque.push_back(hasAlpha ? read.colour[i].rgbReserved == 255 : mask[i].rgbBlue == 0);
    return read;
}

// Pixels of the icon that differ from the picture with the icon's corner at (left, top).
int differences(const Shot& shot, const IconPixels& icon, int left, int top) {
    int count = 0;
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const auto i = static_cast<std::size_t>(y * iconSize + x);
            if (!icon.opaque[i])
                continue;
            const RGBQUAD& want = icon.colour[i];
            count +=
                shot.at(left + x, top + y) == RGB(want.rgbRed, want.rgbGreen, want.rgbBlue) ? 0 : 1;
        }
    }
    return count;
}

// The brightest channel decides, so a strong colour such as pure blue (0, 0, 255) is not dark.
bool dark(COLORREF colour) {
    return std::max({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) < 80;
}

// Being called at all means the family exists; returning 0 ends the enumeration there.
int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

::testing::AssertionResult titleBarShowsIcon(const Shot& shot, HWND window, HICON icon) {
    const IconPixels pixels = readIcon(icon);
    const auto opaque = std::count(pixels.opaque.begin(), pixels.opaque.end(), true);
    // Without this check, an icon with nothing to compare would match everywhere with 0
    // differences.
    if (opaque == 0)
        return ::testing::AssertionFailure() << "the icon has no opaque pixel to compare";
    const RECT bar = titleBar(shot, window);
    // Starts at 256, the most pixels that can differ. With a width of 48 the icon's left edge
    // tries offsets 0 to 32.
    int fewest = iconSize * iconSize;
    for (int top = bar.top; top + iconSize <= bar.bottom; ++top) {
        for (int left = bar.left; left + iconSize <= bar.left + iconSearchWidth; ++left)
            fewest = std::min(fewest, differences(shot, pixels, left, top));
    }
    if (fewest == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no place in the title bar shows the icon: at best " << fewest << " of its " << opaque
           << " opaque pixels differ";
}

::testing::AssertionResult closeButtonShowsACross(const Shot& shot, HWND window) {
    const RECT bar = titleBar(shot, window);
    const auto columnIsDark = [&](int x) {
        for (int y = bar.top; y < bar.bottom; ++y) {
            if (dark(shot.at(x, y)))
                return true;
        }
        return false;
    };
    // Scans in from the right edge to the first column with a dark pixel, then on through
    // adjoining dark columns. The first column without one ends the glyph.
    int right = bar.right - 1;
    while (right >= bar.left && !columnIsDark(right))
        --right;
    int left = right;
    while (left > bar.left && columnIsDark(left - 1))
        --left;
    // The bounds start crossed, so the first dark pixel sets both of them.
    int top = bar.bottom;
    int bottom = bar.top - 1;
    for (int y = bar.top; y < bar.bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (dark(shot.at(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The glyph must span at least 3 by 3 pixels; a dot or a thin line would mirror onto itself
    // and pass.
    if (right < bar.left || right - left < 2 || bottom - top < 2)
        return ::testing::AssertionFailure() << "no glyph at the title bar's right end";
    int glyph = 0;
    int unmatched = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!dark(shot.at(x, y)))
                continue;
            ++glyph;
            // With left 100 and right 108, column 102 pairs with 100 + 108 - 102 = 106. A pixel
            // lacking either mirror image, or both, counts once.
            if (!dark(shot.at(left + right - x, y)) || !dark(shot.at(x, top + bottom - y)))
                ++unmatched;
        }
    }
    if (unmatched == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the close button's glyph (" << right - left + 1 << "x" << bottom - top + 1
           << ") is no cross: " << unmatched << " of its " << glyph
           << " dark pixels have no mirror image";
}

bool fontInstalled(const wchar_t* family) {
    // DEFAULT_CHARSET finds the family whatever character sets it supports. The copy is cut to fit
    // lfFaceName, terminator included.
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace behaviour
