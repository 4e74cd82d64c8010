// A window's picture as the program drew it, frame included, read from the windows themselves
// rather than from the screen (which Wine updates a little later), and saved as a 24-bit BMP for
// people to look at (a later step turns it into PNG). Checks read its pixels at screen points.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace behaviour {

// The pixels as a 24-bit BMP stores them (bottom row first, blue green red), and where the
// picture's top-left corner is on the screen.
struct Shot {
    POINT origin{};
    int width = 0;
    int height = 0;
    DWORD rowBytes = 0;
    std::vector<char> pixels;

    bool contains(int x, int y) const {
        return x >= origin.x && y >= origin.y && x < origin.x + width && y < origin.y + height;
    }
    // The colour at a point of the screen, which the picture must contain.
    COLORREF at(int x, int y) const;
};

// The window as drawn, with a box it owns on top of it, written to NAME.bmp in the current folder.
Shot saveScreenshot(HWND window, const std::string& name, HWND box = nullptr);

// How many pixels inside the screen rectangle, clipped to the shot, have exactly this colour.
int pixelsOf(const Shot& shot, const RECT& area, COLORREF colour);

} // namespace behaviour
