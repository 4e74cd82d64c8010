// The application title, formed from the executable's file name, so that a renamed copy of the
// program is titled by its new name: the folder dropped, cut at the first dot, the first letter
// kept and the rest lower-cased.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Both '/' and '\\' end a folder name, so a Windows path gives the same title on any build.
// Lower-casing covers ASCII and the Latin letters of Central European code pages.
std::string applicationTitle(std::string_view executablePath);

} // namespace ui
