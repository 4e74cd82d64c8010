// What the frame that Wine draws around the program shows, read from a picture of the window:
// the program's own icon in the title bar, and the frame buttons' glyphs, which Wine draws with
// the Marlett font (without it they show as the letters "0 1 r").
#pragma once

#include "screenshot.h"

#include <gtest/gtest.h>

namespace behaviour {

// The icon as the title bar shows it, 16 by 16: every opaque pixel of it matches the picture at
// some place in the title bar's left end.
::testing::AssertionResult titleBarShowsIcon(const Shot& shot, HWND window, HICON icon);

// The close button shows a cross, not a letter: the dark pixels of the title bar's rightmost
// glyph mirror left to right and top to bottom.
::testing::AssertionResult closeButtonShowsACross(const Shot& shot, HWND window);

// A font family is among the system's fonts.
bool fontInstalled(const wchar_t* family);

} // namespace behaviour
