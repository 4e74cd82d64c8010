// A window's text as UTF-8, and the program's own title for its message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace ui::win32 {

std::string windowText(HWND window);
void setWindowText(HWND window, std::string_view utf8);

// The application title formed from this executable's own file name: rename the file and the
// title follows.
std::string moduleApplicationTitle();

} // namespace ui::win32
