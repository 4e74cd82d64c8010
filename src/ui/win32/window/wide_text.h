// Text stays UTF-8 in the program; the Windows API takes UTF-16. These convert at the call.
#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

} // namespace ui::win32
