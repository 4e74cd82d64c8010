// The pixels a window shows, read back from what it has drawn (its children included), for tests
// that check what a person sees: colours, black screens, the height of a drawn text.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace behaviour {

class WindowPixels {
public:
    // The part of the window's client area, in its client coordinates, once the window has
    // painted what it has to.
    WindowPixels(HWND window, const RECT& area);

    int width() const { return width_; }
    int height() const { return height_; }
    // At a point of the area read, counted from its top-left corner.
    COLORREF at(int x, int y) const;
    // How many pixels have the colour.
    int count(COLORREF colour) const;
    // The smallest rectangle, counted from the area's top-left corner, that holds every pixel of
    // the colour; an empty one when none has it.
    RECT boundsOf(COLORREF colour) const;
    // The same for every pixel of another colour: what shows on a ground of that colour.
    RECT boundsOfAllBut(COLORREF colour) const;
    // Writes the pixels as a 24-bit BMP file; false when it could not.
    bool saveBmp(const std::string& path) const;

private:
    RECT bounds(COLORREF colour, bool ofTheColour) const;

    int width_;
    int height_;
    std::vector<DWORD> pixels_; // 0x00RRGGBB, row by row
};

} // namespace behaviour
